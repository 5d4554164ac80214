/*
 * Slides two pages together, with both on the stage from the constructor on. Update moves them by
 * one eased progress, and once a second has passed it begins the new page and only then retires
 * the old one.
 */
#include "ui/pages/transition_slide.h"

#include <utility>

#include "core/math/qv_math.h"
#include "platform/runtime/error.h"

namespace gulpo {

TransitionSlide::TransitionSlide(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage, bool moveNewPageToBottom,
                                 Direction direction)
    : Transition(std::move(fromPage), std::move(toPage)) {
    // Checked before the new page is added, so a throw leaves the stage unchanged.
    if (!pageFrom()) {
        throw engine::Error("A slide needs a page to slide away");
    }
    const Page& oldPage = *pageFrom();
    Page& newPage = pageTo();
    addToStage()->AddChild(newPage);
    if (moveNewPageToBottom) {
        newPage.MoveToBack();
    }
    newPage.Start();

    // The pages travel edge to edge.
    _travel = direction == Direction::Up ? newPage.topY() - oldPage.bottomY() : newPage.bottomY() - oldPage.topY();
    // With edges at 400 and -400 the travel is 800 for a slide up and -800 for one down. The new
    // page's end position has to be read after its Start, which may move it, and before it is put
    // at its starting point below.
    _fromPageStartY = oldPage.y();
    _toPageEndY = newPage.y();
    newPage.SetY(-_travel);
}

void TransitionSlide::Update(float time) {
    Transition::Update(time);
    if (progress() < 1) {
        const float eased = QVMath::Lerp_clamp_ease(0, 1, progress(), EaseMethods::easeMethodInOutSine);
        pageFrom()->SetY(QVMath::Lerp(_fromPageStartY, _travel, eased));
        pageTo().SetY(QVMath::Lerp(-_travel, _toPageEndY, eased));
    } else if (!done()) {
        // The last step may overshoot the second, so the end position is set outright. After this,
        // done keeps the retired page from being touched again.
        pageTo().SetY(_toPageEndY);
        Finish();
        RetireOldPage();
    }
}

TransitionSlideUp::TransitionSlideUp(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage,
                                     bool moveNewPageToBottom)
    : TransitionSlide(std::move(fromPage), std::move(toPage), moveNewPageToBottom, Direction::Up) {}

TransitionSlideDown::TransitionSlideDown(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage,
                                         bool moveNewPageToBottom)
    : TransitionSlide(std::move(fromPage), std::move(toPage), moveNewPageToBottom, Direction::Down) {}

} // namespace gulpo
