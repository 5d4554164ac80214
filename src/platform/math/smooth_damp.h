#pragma once

#include <limits>

#include "platform/math/geometry.h"

namespace engine {

inline constexpr float NO_SPEED_LIMIT = std::numeric_limits<float>::infinity();

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never overshoots it.
/// The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

} // namespace engine
