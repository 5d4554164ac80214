#include <algorithm>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/runtime/process_state.h"
#include "ui/dialogs/dialog_gulpo.h"

namespace gulpo {
namespace {

using engine::Screen;

/// The whole dialog hangs this much lower, to leave room for the header above the plate.
constexpr float HEADROOM = 25;

/// How far the plate's ends can be dragged past the point where they would touch the screen's edges.
constexpr float TOP_OVERSCROLL = 1.5f * Defines::GUI_SPACING;
constexpr float BOTTOM_OVERSCROLL = 15 * Defines::GUI_SPACING;

/// Over this much scrolling the header sinks from its place on the plate's edge into its bar.
constexpr float PINNING_DISTANCE = 50;
constexpr float HEADER_RISE = 18;
constexpr float PINNED_BAR_ALPHA = 0.75f;

} // namespace

float DialogGulpo::_lastScrollPosition = engine::Resettable(_lastScrollPosition, std::numeric_limits<float>::max());

void DialogGulpo::AddScroller() {
    const float overhang = _dialogBackground->height() / 2 - Screen::halfHeight();
    if (overhang > 0) {
        const float top = overhang + TOP_OVERSCROLL;
        _scroller.emplace(std::min(_lastScrollPosition, top), -overhang - BOTTOM_OVERSCROLL, top);
        EnableSingleTouch();
        ListenForUpdate(&DialogGulpo::UpdateScroller);
    }

    _headerBar = _content->AddStatic<engine::Sprite>("Blank");
    _headerBar->SetColor(engine::BLACK);
    _headerBar->SetAlpha(0.5f);
    _headerBar->SetSize(1.2f * Screen::width(), HeaderPlateHeight());
    _headerBar->SetY(_headerSpacer->y());
    _headerSpacer->MoveToFront();
    _maxButtonCloseY = _buttonClose->y();
}

void DialogGulpo::UpdateScroller() {
    _scroller->Update();
    if (_state == DialogStates::Idle) {
        SetX(0);
    }
    SetY(-HEADROOM - _scroller->pos() - Core::safeAreaTop);
    PinHeader();
}

void DialogGulpo::PinHeader() {
    const float pinnedY = Screen::halfHeight() - y() - _header->height() - Core::safeAreaTop;
    const float closeY = std::min(pinnedY, _maxButtonCloseY);
    const float pinned = std::min((_maxButtonCloseY - closeY) / PINNING_DISTANCE, 1.0f);
    _buttonClose->SetY(closeY);
    _headerSpacer->SetY(QVMath::Lerp(closeY + HEADER_RISE, closeY, pinned));
    _headerBar->SetY(closeY);
    _headerBar->SetAlpha(pinned * PINNED_BAR_ALPHA);
}

bool DialogGulpo::HandleSingleTouchBegan(const engine::Touch& touch) {
    if (_scroller) {
        _scroller->BeginDrag(touch.position.y);
    }
    return _scroller.has_value();
}

void DialogGulpo::HandleSingleTouchMoved(const engine::Touch& touch) {
    if (_scroller) {
        _scroller->UpdateDrag(touch.position.y);
    }
}

void DialogGulpo::HandleSingleTouchEnded(const engine::Touch& touch) {
    if (_scroller) {
        _scroller->EndDrag(touch.position.y);
    }
}

void DialogGulpo::HandleSingleTouchCanceled(const engine::Touch& touch) {
    DialogGulpo::HandleSingleTouchEnded(touch);
}

} // namespace gulpo
