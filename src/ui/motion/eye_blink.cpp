/*
 * Alternates between a pause that counts down and a blink whose progress runs from 0 to 1, from
 * which openness is worked out on demand.
 */
#include "ui/motion/eye_blink.h"

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"

namespace gulpo {
namespace {

constexpr float BLINK_SPEED = 6; // a blink takes a sixth of a second
constexpr float MIN_PAUSE = 1.5f;
constexpr float MAX_PAUSE = 4;

} // namespace

bool EyeBlink::Advance(float time) {
    if (_blinking) {
        _progress += BLINK_SPEED * time;
        if (_progress >= 1) {
            // Also clears the progress for the next blink, and replaces a pause that was set
            // during this one.
            Interrupt(QVRandom::Range(MIN_PAUSE, MAX_PAUSE));
        }
        return false;
    }
    _nextBlinkTime -= time;
    _blinking = _nextBlinkTime <= 0;
    return _blinking;
}

void EyeBlink::Interrupt(float nextBlinkTime) {
    _blinking = false;
    _progress = 0;
    _nextBlinkTime = nextBlinkTime;
}

float EyeBlink::openness() const {
    return _blinking ? 1 - QVMath::C_curve(QVMath::EaseOutSine(_progress)) : 1;
}

} // namespace gulpo
