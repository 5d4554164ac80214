#pragma once

#include <functional>

namespace engine {

class Node;

/// `Width` and `Height` are for sprites only.
enum class TweenProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

struct TweenOptions {
    float delay = 0;

    /// Maps 0..1 to the part of the way that has been covered. None is linear.
    float (*ease)(float) = nullptr;

    /// Not called if the node is destroyed first, so it may refer to the node and to whatever owns the node alone.
    std::function<void()> onComplete = nullptr;

    /// Takes the node out of its container at the end.
    bool removeWhenDone = false;
};

/// Animates a property from the value that it has once the delay is over:
///
///     engine::Tween(*_hand, TweenProperty::Alpha, 0, 0.2f, {.removeWhenDone = true});
///
/// A tween runs on or off stage and does not keep its node alive. Of two on one property, the later one shows.
void Tween(Node& node, TweenProperty property, float target, float duration, TweenOptions options = {});

/// Stops the node's tweens where they are, without completing them.
void CancelTweens(const Node& node);

/// Only the scene calls this.
void AdvanceTweens(float deltaTime);

} // namespace engine
