/*
 * Grows a ring from nothing to its end radius while its added light fades out. Since Reset also
 * zeroes radiusEnd, a caller sets that after Reset and before the first Update.
 */
#include "ui/motion/blast.h"

#include "core/math/qv_math.h"

namespace gulpo {
namespace {

constexpr float THICKNESS = 20;
constexpr int SECTIONS = 60;
constexpr float START_ALPHA = 0.5f;

} // namespace

Blast::Blast() : Circle("Blank", 0, THICKNESS, SECTIONS) {
    SetShader(engine::Shader::Additive);
}

void Blast::Reset() {
    obsolete = false;
    progress = 0;
    radiusEnd = 0;
    speed = 2;
    SetRadius(0);
}

void Blast::Update(float time) {
    progress += speed * time;
    SetAlpha(START_ALPHA * (1 - progress));
    SetRadius(radiusEnd * QVMath::EaseOutCubic(progress));
    obsolete = obsolete || progress > 1;
}

} // namespace gulpo
