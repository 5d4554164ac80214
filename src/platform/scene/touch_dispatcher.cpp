/*
 * Routes each touch to a single node. A new touch is offered to the stages from the front one
 * back, within a stage to later children first, and to children before their parent. The node that
 * accepts becomes the holder and receives the moves and the end; it is held weakly, so a destroyed
 * holder just stops receiving.
 */
#include "platform/scene/touch_dispatcher.h"

#include <algorithm>
#include <vector>

#include "platform/scene/scene.h"

namespace engine {

void TouchDispatcher::Update(const Scene& scene) {
    // Done even in frames without touches, so a holder that has left the stage hears of it before
    // any further movement.
    CancelIfHolderIsOutOfReach(scene);
    for (const Touch& touch : Input::instance().touches()) {
        _lastPosition = touch.position;
        if (touch.phase == TouchPhase::Began) {
            Begin(scene, touch);
        } else {
            Continue(touch);
        }
    }
}

void TouchDispatcher::Begin(const Scene& scene, const Touch& touch) {
    std::vector<Stage*> backToFront;
    if (scene.isTouchEnabled()) {
        scene.VisitStages([&](const Camera&, Stage& stage) { backToFront.push_back(&stage); });
    }
    backToFront.push_back(&scene.overlayStage());

    while (!backToFront.empty() && !Offer(*backToFront.back(), touch)) {
        backToFront.pop_back();
    }
}

bool TouchDispatcher::Offer(Node& node, const Touch& touch) {
    if (!node.isVisible()) {
        return false;
    }
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        // A node that declines may still have removed some of its siblings.
        const auto& children = container->children();
        // After a refusal the count falls by one, or to the new size if that is smaller: if the
        // last of 5 children declines and removes three, index 1 is next.
        for (std::size_t count = children.size(); count > 0; count = std::min(count - 1, children.size())) {
            if (Offer(*children[count - 1], touch)) {
                return true;
            }
        }
    }
    if (node.takesTouches() && node.HandleSingleTouchBegan(touch)) {
        _holder = node.weak_from_this();
        return true;
    }
    return false;
}

void TouchDispatcher::Continue(const Touch& touch) {
    const auto holder = _holder.lock();
    if (!holder) {
        return;
    }
    if (touch.phase == TouchPhase::Moved) {
        holder->HandleSingleTouchMoved(touch);
        return;
    }
    // Cleared before the handler runs, so a `Cancel` from inside it finds no holder and cannot
    // reach the node twice.
    _holder.reset();
    if (touch.phase == TouchPhase::Ended) {
        holder->HandleSingleTouchEnded(touch);
    } else {
        holder->HandleSingleTouchCanceled(touch);
    }
}

void TouchDispatcher::CancelIfHolderIsOutOfReach(const Scene& scene) {
    const auto holder = _holder.lock();
    if (!holder) {
        return;
    }
    const bool listening = scene.isTouchEnabled() || holder->stage() == &scene.overlayStage();
    if (!listening || !holder->isOnStage() || !holder->takesTouches()) {
        Cancel();
    }
}

} // namespace engine
