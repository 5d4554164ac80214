/*
 * Leads from one page to the next and keeps the order of the page calls: the old page's Destroy
 * and removal, then the new page's Start, and at the end its Begin. The instant version does all
 * this in one update, while the cross-fade swaps under a coloured overlay at half time and
 * finishes after a second.
 */
#include "ui/pages/transition.h"

#include <utility>

#include "core/math/qv_math.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"

namespace gulpo {

Transition::Transition(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage)
    : _fromPage(std::move(fromPage)),
      _toPage(std::move(toPage)),
      _addToStage(&engine::Scene::instance().defaultStage()) {}

void Transition::Update(float time) {
    _progress += time;
    SetAlpha(QVMath::C_curve(_progress));
}

void Transition::RetireOldPage() {
    // Does nothing for a first page, or when the old page has already been retired.
    if (_fromPage) {
        _fromPage->Destroy();
        _fromPage->RemoveFromContainer();
        _fromPage = nullptr;
    }
}

void Transition::SwapPages() {
    RetireOldPage();
    _addToStage->AddChild(_toPage);
    _toPage->Start();
}

void Transition::Finish() {
    _toPage->Begin();
    _done = true;
}

void TransitionInstant::Update(float /*time*/) {
    if (!done()) {
        SwapPages();
        Finish();
    }
}

TransitionCrossFade::TransitionCrossFade(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage,
                                         const engine::Color& color)
    : Transition(std::move(fromPage), std::move(toPage)),
      _overlay(Add<engine::Sprite>(engine::AtlasManager::instance().whiteElement())) {
    _overlay->SetColor(color);
    _overlay->SetAlpha(0);
    _overlay->SetSize(1.1f * engine::Screen::width(), 1.1f * engine::Screen::height());
}

void TransitionCrossFade::Update(float time) {
    constexpr float HALF_TIME = 0.5f;
    // Comparing before and after the step makes the swap happen once, in the step that crosses the
    // middle. A long step from 0.4 to 1.2 swaps and finishes in the same update, in that order.
    const bool showedOldPage = progress() < HALF_TIME;
    Transition::Update(time);
    if (showedOldPage && progress() >= HALF_TIME) {
        SwapPages();
    }
    if (progress() >= 1 && !done()) {
        Finish();
    }
    // On top of the transition's own fade, which makes the pages linger and the dark moment short.
    _overlay->SetAlpha(alpha());
}

} // namespace gulpo
