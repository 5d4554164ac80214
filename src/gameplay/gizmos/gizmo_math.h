#pragma once

#include <cmath>

#include "core/math/qv_math.h"
#include "platform/math/geometry.h"

namespace gulpo {

inline constexpr float DEGREES_PER_TURN = 360;

/// The positive remainder by 1, which is how offsets along a track and motion curves wrap.
inline float WrapUnit(float value) {
    const float remainder = std::fmod(value, 1.0f);
    return remainder < 0 ? remainder + 1 : remainder;
}

/// The rotation that points a node's x axis along the vector: degrees, clockwise.
inline float AngleOf(engine::Vec2 vector) {
    return QVMath::RadiansToDegrees(std::atan2(-vector.y, vector.x));
}

inline float SquaredLength(engine::Vec2 vector) {
    return glm::dot(vector, vector);
}

} // namespace gulpo
