/*
 * Holds the geometry, stepping, wrapping and hashing helpers, all of them pure functions without
 * shared state. The hit tests mostly reduce to one squared distance compared with a squared
 * radius, which spares the square root. Overloads that take vectors or a rectangle only unpack
 * them for the versions with plain numbers.
 */
#include "core/math/qv_math.h"

#include <algorithm>
#include <cmath>

namespace gulpo {

using engine::Vec2;

// `speed` should not be negative, or the value moves away. From 9 toward 10 with speed 3, the
// result is 10 and not 12.
float QVMath::Merge(float currentValue, float destValue, float speed) {
    if (currentValue < destValue) {
        return std::min(currentValue + speed, destValue);
    }
    if (currentValue > destValue) {
        return std::max(currentValue - speed, destValue);
    }
    return currentValue;
}

float QVMath::S_curve(float t) {
    return t * t * (3 - 2 * t);
}

float QVMath::C_curve(float t) {
    return std::sin(PI * t);
}

// Steep around zero and flat further out: 1 gives about 0.987.
float QVMath::Sig_curve(float t) {
    return 2 / (std::exp(-5 * t) + 1) - 1;
}

float QVMath::calcDistance(float x1, float y1, float x2, float y2) {
    return std::sqrt(calcSquaredDistance(x1, y1, x2, y2));
}

float QVMath::calcSquaredDistance(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return dx * dx + dy * dy;
}

bool QVMath::CirclesIntersect(float cx1, float cy1, float cr1, float cx2, float cy2, float cr2) {
    const float reach = cr1 + cr2;
    return calcSquaredDistance(cx1, cy1, cx2, cy2) < reach * reach;
}

bool QVMath::RectAndCircleIntersect(const engine::Rect& rect, Vec2 center, float radius) {
    return RectAndCircleIntersect(rect.left(), rect.right(), rect.bottom(), rect.top(), center.x, center.y, radius);
}

// Clamping the centre to the rectangle gives its nearest point. A centre inside is its own nearest
// point, at distance 0. Each minimum must not exceed its maximum.
bool QVMath::RectAndCircleIntersect(float xMin, float xMax, float yMin, float yMax, float cx, float cy, float radius) {
    return calcSquaredDistance(cx, cy, glm::clamp(cx, xMin, xMax), glm::clamp(cy, yMin, yMax)) < radius * radius;
}

bool QVMath::LineAndCircleIntersect(Vec2 p1, Vec2 p2, Vec2 pc, float radius) {
    const Vec2 segment = p2 - p1;
    const float squaredLength = glm::dot(segment, segment);
    // The position of the nearest point, from 0 at `p1` to 1 at `p2`. A segment without length
    // would divide by zero, so it counts as the point `p1`.
    const float along = squaredLength > 0 ? std::clamp(glm::dot(segment, pc - p1) / squaredLength, 0.0f, 1.0f) : 0;
    const Vec2 nearest = p1 + segment * along;
    return calcSquaredDistance(nearest.x, nearest.y, pc.x, pc.y) <= radius * radius;
}

bool QVMath::LinesIntersect(Vec2 line1b, Vec2 line1e, Vec2 line2b, Vec2 line2e) {
    return LinesIntersect(line1b.x, line1b.y, line1e.x, line1e.y, line2b.x, line2b.y, line2e.x, line2e.y);
}

// Solves for the crossing as a fraction of each segment. For (0,0)-(2,2) and (0,2)-(2,0), the
// denominator is -8 and both numerators are -4, so they cross at 0.5 of each.
bool QVMath::LinesIntersect(float x1b, float y1b, float x1e, float y1e, float x2b, float y2b, float x2e, float y2e) {
    const float denominator = (x1e - x1b) * (y2e - y2b) - (y1e - y1b) * (x2e - x2b);
    const float numerator1 = (y1b - y2b) * (x2e - x2b) - (x1b - x2b) * (y2e - y2b);
    const float numerator2 = (x1e - x1b) * (y1b - y2b) - (y1e - y1b) * (x1b - x2b);
    // Parallel lines have no single crossing; both numerators are zero as well when the lines
    // coincide.
    if (denominator == 0) {
        return numerator1 == 0 && numerator2 == 0;
    }
    const float along1 = numerator1 / denominator;
    const float along2 = numerator2 / denominator;
    return along1 >= 0 && along1 <= 1 && along2 >= 0 && along2 <= 1;
}

// For (0,0), (2,0) and (0,2), the denominator is 8 and both powers are 4, which gives the centre
// (1,1).
Vec2 QVMath::CalcCircleCenter(Vec2 a, Vec2 b, Vec2 c) {
    const float denominator = 2 * ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x));
    if (denominator == 0) {
        return {0, 0};
    }
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    const float powerB = glm::dot(ab, a + b);
    const float powerC = glm::dot(ac, a + c);
    return Vec2(ac.y * powerB - ab.y * powerC, ab.x * powerC - ac.x * powerB) / denominator;
}

// `fmod` keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float QVMath::NormaliseDegrees(float angle) {
    const float remainder = std::fmod(angle, 360.0f);
    return remainder < 0 ? remainder + 360 : remainder;
}

// The result lies between -PI and PI; straight up, (0,1), gives about 1.571.
float QVMath::CalcAngleFromVector(Vec2 v) {
    return std::atan2(v.y, v.x);
}

engine::Color QVMath::MixColors(std::uint32_t hex1, std::uint32_t hex2, float progress) {
    const engine::Color from = GetColorFromHex(hex1);
    return from + (GetColorFromHex(hex2) - from) * std::clamp(progress, 0.0f, 1.0f);
}

namespace {

/// Added before a remainder is taken, so that it is not negative.
constexpr int WRAP_RANGES = 1'000'000;

} // namespace

// Summed in 64 bits, because a million ranges overflow an int from a range of 2148 on. `range`
// must not be zero. Wrap(-1, 5) takes 4999999 % 5, which is 4.
int QVMath::Wrap(int input, int range) {
    return static_cast<int>((input + static_cast<std::int64_t>(range) * WRAP_RANGES) % range);
}

float QVMath::Wrap(float input, float range) {
    return std::fmod(range * WRAP_RANGES + input, range);
}

// The integrity check of saved records is built on this hash: with other constants, they would all load as missing.
float QVMath::noise(int x) {
    constexpr std::uint32_t LOW_31_BITS = 0x7FFF'FFFF;
    // Unsigned, so that the multiplications below wrap around; signed overflow would be undefined.
    auto n = static_cast<std::uint32_t>(x);
    n ^= n << 11;
    const std::uint32_t hash = (n * (n * n * 24'593 + 786'433) + 1'610'612'741) & LOW_31_BITS;
    // A float holds only the top 24 bits exactly; rounding the others could give -1.
    return 1 - static_cast<float>(hash >> 7) / (1 << 23);
}

float QVMath::noiseAbs(int x) {
    return std::abs(noise(x));
}

} // namespace gulpo
