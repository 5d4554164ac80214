/*
 * Turns finger coordinates into a position along one axis and carries it on once the finger lifts.
 * During a drag the touch calls set the position and the per-frame update only samples its speed;
 * afterwards the same update moves it by that speed, slows it and pulls it back inside the bounds.
 */
#include "platform/scene/scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/time.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float FRICTION = 4;
constexpr float FRICTION_PAST_BOUNDS = 30;
constexpr float SPRING = 12;
constexpr float SPEED_MEMORY = 25;

/// The share of the finger's way that the position follows beyond a bound.
constexpr float GIVE = 0.35f;

constexpr float MAX_SPEED = 3000;
constexpr float REST_SPEED = 2;
constexpr float REST_DISTANCE = 0.05f;

} // namespace

float Scroller::ClampToBounds(float pos) const {
    // Of bounds that are crossed, the upper one holds.
    return std::min(std::max(pos, _minBound), _maxBound);
}

void Scroller::BeginDrag(float touchPos) {
    const float inside = ClampToBounds(_pos);
    // Dividing by `GIVE` undoes the damping in `UpdateDrag`, so content caught beyond a bound does
    // not jump: 35 past it counts as 100 of pull, which the drag turns back into 35.
    _grip = inside + (_pos - inside) / GIVE + touchPos;
    _measuredPos = _pos;
    _speed = 0;
    _dragging = true;
}

void Scroller::UpdateDrag(float touchPos) {
    if (_dragging) {
        const float pulledTo = _grip - touchPos;
        const float inside = ClampToBounds(pulledTo);
        _pos = inside + (pulledTo - inside) * GIVE;
    }
}

void Scroller::EndDrag(float touchPos) {
    UpdateDrag(touchPos);
    // Without movement since the last sample, measuring would only pull the speed of a flick
    // towards 0.
    if (_dragging && _pos != _measuredPos) {
        MeasureSpeed(Time::deltaTime());
    }
    _dragging = false;
}

void Scroller::MeasureSpeed(float deltaTime) {
    if (deltaTime > 0) {
        const float latest = std::clamp((_pos - _measuredPos) / deltaTime, -MAX_SPEED, MAX_SPEED);
        // The older speed's weight depends on elapsed time, not on the number of frames: after
        // 0.04 s it is exp(-1), about 0.37.
        _speed = std::lerp(latest, _speed, std::exp(-SPEED_MEMORY * deltaTime));
        _measuredPos = _pos;
    }
}

void Scroller::Update() {
    const float deltaTime = Time::deltaTime();
    if (_dragging) {
        MeasureSpeed(deltaTime);
        return;
    }
    _pos += _speed * deltaTime;
    const float inside = ClampToBounds(_pos);
    _speed *= std::exp(-(_pos == inside ? FRICTION : FRICTION_PAST_BOUNDS) * deltaTime);
    if (std::abs(_speed) < REST_SPEED) {
        _speed = 0;
    }
    const float overshoot = (_pos - inside) * std::exp(-SPRING * deltaTime);
    _pos = std::abs(overshoot) < REST_DISTANCE ? inside : inside + overshoot;
}

} // namespace engine
