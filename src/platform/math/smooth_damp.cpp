/*
 * Moves a number or a vector towards a target with one shared spring step. The caller's `velocity`
 * carries the motion from one step to the next.
 */
#include "platform/math/smooth_damp.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps `omega` finite when the smooth time is zero or negative.
constexpr float MIN_SMOOTH_TIME = 0.0001f;

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(smoothTime, MIN_SMOOTH_TIME);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to exp(-x)

    // The speed limit works by aiming at a point on the way.
    T aim = target;
    T gap = current - target;
    // At speed 10 and time 0.5 the gap is cut to 5, so a target 20 away is approached through a
    // nearer point. An infinite limit never cuts.
    if (const float maxGap = maxSpeed * smoothTime; glm::length(gap) > maxGap) {
        gap *= maxGap / glm::length(gap);
        aim = current - gap;
    }

    const T push = (velocity + omega * gap) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const T next = aim + (gap + push) * decay;

    // A positive product means the step went past the real target, so it lands there and stops.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = T{};
        return target;
    }
    return next;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
