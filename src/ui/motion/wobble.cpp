/*
 * Works out two motions from sine waves: a wobble that repeats by counting beats, and a single
 * celebration pose that depends only on the progress passed in.
 */
#include "ui/motion/wobble.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "platform/scene/node.h"

namespace gulpo {
namespace {

constexpr float BEATS_PER_SECOND = 3;
constexpr int SWINGS = 2;
constexpr float CELEBRATION_TILT = 10; // degrees

} // namespace

float AttentionWobble::Advance(float time) {
    _beats += BEATS_PER_SECOND * time;
    return rotation();
}

bool AttentionWobble::isResting() const {
    // With six beats in a cycle, beats 0 to 3 rest while 4 and 5 swing. The sine is zero at whole
    // beats, so the swings join the rest without a jump.
    return static_cast<int>(_beats) % _beatsPerCycle < _beatsPerCycle - SWINGS;
}

float AttentionWobble::rotation() const {
    return isResting() ? 0 : _amplitude * std::sin(QVMath::TWO_PI * _beats);
}

void PoseCelebration(engine::Node& node, float progress, float restScale, float peakScale) {
    const bool isOver = progress >= 1;
    const float swell = isOver ? 0 : QVMath::C_curve(progress);
    node.SetRotation(isOver ? 0 : CELEBRATION_TILT * std::sin(SWINGS * QVMath::TWO_PI * progress));
    node.SetScale(QVMath::Lerp_clamp_ease(restScale, peakScale, swell, EaseMethods::easeMethodInOutBack));
}

} // namespace gulpo
