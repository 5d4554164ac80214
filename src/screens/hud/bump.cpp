/*
 * Pulses a scale by running a progress from 0 to 1, where 1 or more means rest.
 */
#include "screens/hud/bump.h"

#include "core/math/qv_math.h"

namespace gulpo {

void Bump::Start() {
    if (_progress >= 1) {
        _progress = 0;
    }
}

float Bump::Advance(float time) {
    if (_progress < 1) {
        _progress += _speed * time;
    }
    return _progress < 1 ? 1 + _swell * QVMath::C_curve(_progress) : 1;
}

} // namespace gulpo
