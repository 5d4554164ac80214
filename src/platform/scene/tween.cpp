/*
 * Keeps the running tweens in one list and moves them on by the frame's time. Starting a tween
 * only appends an entry, with a getter and setter chosen by its property. An entry is over once
 * its lifetime has expired, be it through completion, cancelling or the node's destruction, and it
 * is erased only after the whole list has been advanced.
 */
#include "platform/scene/tween.h"

#include <cmath>
#include <list>
#include <optional>

#include "platform/runtime/process_state.h"
#include "platform/scene/sprite.h"

namespace engine {
namespace {

struct Accessor {
    float (*get)(Node&);
    void (*set)(Node&, float);
};

// The member functions are template arguments, so the lambdas capture nothing and convert to plain
// function pointers. The reference cast throws `std::bad_cast` if the node is not an `Owner`, as
// when a node that is no sprite has its width tweened.
template <class Owner, auto Getter, auto Setter>
Accessor Access() {
    return {[](Node& node) { return (dynamic_cast<Owner&>(node).*Getter)(); },
            [](Node& node, float value) { (dynamic_cast<Owner&>(node).*Setter)(value); }};
}

Accessor AccessorOf(TweenProperty property) {
    switch (property) {
    case TweenProperty::X:
        return Access<Node, &Node::x, &Node::SetX>();
    case TweenProperty::Y:
        return Access<Node, &Node::y, &Node::SetY>();
    case TweenProperty::Scale:
        return Access<Node, &Node::scale, &Node::SetScale>();
    case TweenProperty::ScaleX:
        return Access<Node, &Node::scaleX, &Node::SetScaleX>();
    case TweenProperty::ScaleY:
        return Access<Node, &Node::scaleY, &Node::SetScaleY>();
    case TweenProperty::Rotation:
        return Access<Node, &Node::rotation, &Node::SetRotation>();
    case TweenProperty::Width:
        return Access<Sprite, &Sprite::width, &Sprite::SetWidth>();
    case TweenProperty::Height:
        return Access<Sprite, &Sprite::height, &Sprite::SetHeight>();
    case TweenProperty::Alpha:
        break;
    }
    return Access<Node, &Node::alpha, &Node::SetAlpha>();
}

struct RunningTween {
    Node* node;
    Lifetime lifetime; // the node's; dropped to end the tween
    Accessor accessor;
    float target;
    float duration;
    TweenOptions options;
    float elapsed = 0;
    std::optional<float> start = std::nullopt;

    void Advance(float deltaTime) {
        elapsed += deltaTime;
        if (elapsed < options.delay) {
            return;
        }
        if (!start) {
            start = accessor.get(*node);
        }
        // Time beyond the delay counts at once: with a delay of 0.5 and steps of 0.3, the second
        // step is already 0.1 into the movement.
        if (const float time = elapsed - options.delay; time < duration) {
            accessor.set(*node,
                         std::lerp(*start, target, options.ease ? options.ease(time / duration) : time / duration));
        } else {
            Complete();
        }
    }

    // The callback comes last, so it finds the target value set, the node out of its container if
    // that was asked for, and this tween no longer running.
    void Complete() {
        lifetime.reset();
        accessor.set(*node, target);
        if (options.removeWhenDone) {
            node->RemoveFromContainer();
        }
        if (options.onComplete) {
            options.onComplete();
        }
    }
};

/// A list, because a completion may start more.
std::list<RunningTween>& Tweens() {
    return Singleton<std::list<RunningTween>>::Get();
}

} // namespace

void Tween(Node& node, TweenProperty property, float target, float duration, TweenOptions options) {
    Tweens().push_back({&node, node.lifetime(), AccessorOf(property), target, duration, std::move(options)});
}

void CancelTweens(const Node& node) {
    for (RunningTween& tween : Tweens()) {
        if (tween.node == &node) {
            // Only marked, not erased: a completion may call this during `AdvanceTweens`, whose
            // iterator must stay valid.
            tween.lifetime.reset();
        }
    }
}

void AdvanceTweens(float deltaTime) {
    auto tween = Tweens().begin();
    // The count is taken beforehand, so tweens that a completion appends get their first step in
    // the next call.
    for (std::size_t count = Tweens().size(); count > 0; --count, ++tween) {
        if (!tween->lifetime.expired()) {
            tween->Advance(deltaTime);
        }
    }
    Tweens().remove_if([](const RunningTween& running) { return running.lifetime.expired(); });
}

} // namespace engine
