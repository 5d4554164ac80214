/*
 * Moves a label through appearing, floating, disappearing and done, with one progress value that
 * Enter sets back to zero for each state. Update rises and recolours it in every state, and then
 * does the work of the current one.
 */
#include "ui/motion/floater.h"

#include <algorithm>

#include "core/math/qv_math.h"

namespace gulpo {
namespace {

// Per second.
constexpr float RISE_SPEED = 15;
constexpr float APPEAR_SPEED = 2;
constexpr float FADE_SPEED = 4;
constexpr float SHRINK_SPEED = 6;

} // namespace

Floater::Floater() : Label("Font_Big", "+1") {
    Reset();
}

void Floater::Reset() {
    baseScale = 0.75f;
    lifeTime = 0.5f;
    SetScale(baseScale);
    SetAlpha(1);
    Enter(FloaterStates::Appearing);
}

void Floater::Kill() {
    if (_state == FloaterStates::Floating) {
        Enter(FloaterStates::Disappearing);
    } else if (_state == FloaterStates::Appearing) {
        // The pop-up still plays to its end; the first floating step then finds its time used up
        // and starts the fade.
        lifeTime = 0;
    }
}

void Floater::Enter(FloaterStates state) {
    _state = state;
    _progress = 0;
}

void Floater::Update(float time) {
    SetY(y() + RISE_SPEED * time);
    // Runs from color1 to color2 and jumps back at every half of progress: 0.25 is an even mix,
    // and 0.5 is color1 again.
    SetColor(glm::mix(color1, color2, glm::fract(2 * _progress)));

    switch (_state) {
    case FloaterStates::Appearing:
        _progress += APPEAR_SPEED * time;
        SetScale(baseScale * QVMath::EaseOutElastic(_progress));
        if (_progress >= 1) {
            Enter(FloaterStates::Floating);
        }
        break;
    case FloaterStates::Floating:
        _progress += time;
        if (_progress >= lifeTime) {
            Enter(FloaterStates::Disappearing);
        }
        break;
    case FloaterStates::Disappearing:
        _progress += FADE_SPEED * time;
        SetAlpha(1 - _progress);
        // From a scale of 0.75 this reaches zero in 0.125 seconds, half the time that the fade
        // takes.
        SetScale(std::clamp(scale() - SHRINK_SPEED * time, 0.0f, 1.0f));
        if (_progress >= 1) {
            Enter(FloaterStates::Done);
        }
        break;
    case FloaterStates::Done:
        break;
    }
}

} // namespace gulpo
