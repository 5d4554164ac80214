/*
 * Solves the crossing of two lines with cross products, and builds the point and segment tests on
 * that result. Also measures angles and makes random colours.
 */
#include "ui/drawing/vector_utils.h"

#include <algorithm>
#include <cmath>

#include "core/math/qv_math.h"
#include "platform/math/entropy.h"

namespace gulpo {

using engine::Vec2;

std::optional<LineCrossing> VectorUtils::LinesIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (a == b || c == d) {
        return std::nullopt;
    }
    const float denominator = Cross(b - a, d - c);
    // For (0, 0) to (4, 0) and (1, -1) to (1, 1), these are 2 and 4 over a denominator of 8, so s
    // = 0.25 and t = 0.5: the point (1, 0).
    const LineCrossing unscaled{Cross(d - c, a - c), Cross(b - a, a - c)};
    if (denominator == 0) {
        // Parallel lines that also share a point have zeros here, which stand for a crossing at
        // `a` and `c`.
        return unscaled.s == 0 || unscaled.t == 0 ? std::optional(unscaled) : std::nullopt;
    }
    return LineCrossing{unscaled.s / denominator, unscaled.t / denominator};
}

std::optional<Vec2> VectorUtils::LinesIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto crossing = LinesIntersect(a, b, c, d);
    return crossing ? std::optional(a + crossing->s * (b - a)) : std::nullopt;
}

bool VectorUtils::SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto crossing = LinesIntersect(a, b, c, d);
    return crossing && crossing->s >= 0 && crossing->s <= 1 && crossing->t >= 0 && crossing->t <= 1;
}

float VectorUtils::Angle(Vec2 v) {
    constexpr float MIN_LENGTH = 1e-15f;
    const float length = glm::length(v);
    if (length < MIN_LENGTH) {
        return 0;
    }
    const float degrees = QVMath::RadiansToDegrees(std::acos(std::clamp(v.x / length, -1.0f, 1.0f)));
    // `acos` covers just the upper half turn: (0, -1) gives 90, which becomes 270.
    return v.y < 0 ? 360 - degrees : degrees;
}

engine::Color VectorUtils::RandomColor() {
    engine::Color color;
    for (glm::length_t channel = 0; channel < engine::Color::length(); ++channel) {
        color[channel] = engine::Entropy::instance().Range(0, 1);
    }
    return color;
}

} // namespace gulpo
