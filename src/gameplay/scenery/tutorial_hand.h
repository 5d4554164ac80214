#pragma once

#include <array>
#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

enum class TutorialHandStates { Waiting, Delay, Appearing, Dropping, Idle };

/// Shows a new player where to put the finger: it rises from below the screen, presses down, and hovers there.
class TutorialHand final : public engine::Container {
public:
    TutorialHand(float pointAtX, float pointAtY);

    float height() const { return _hand->height(); }

    /// Transparent and below the screen, until `Show`.
    void Reset();
    void Show();

private:
    void Update();
    void EnterState(TutorialHandStates state);

    /// Moves on to `next` once the progress has reached 1.
    void AdvanceWhenDone(TutorialHandStates next);
    void LiftHand(float distance);
    void UpdateTouches();

    std::array<std::shared_ptr<engine::Sprite>, 3> _handTouches;
    std::shared_ptr<engine::Sprite> _hand;
    engine::Vec2 _start;
    engine::Vec2 _end;

    TutorialHandStates _state = TutorialHandStates::Waiting;
    float _progress = 0;
    float _handTouchesProgress = 0;
    float _touchAlpha = 0;
};

} // namespace gulpo
