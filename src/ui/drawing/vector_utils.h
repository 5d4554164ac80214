#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace gulpo {

/// Where a line through a and b meets one through c and d: at a + s (b - a), which is c + t (d - c).
struct LineCrossing {
    float s = 0;
    float t = 0;
};

/// The plane geometry behind the joints of drawn lines.
class VectorUtils {
public:
    VectorUtils() = delete;

    /// Empty for parallel lines, and for a line through one point twice. Lines that coincide meet at 0 and 0.
    static std::optional<LineCrossing> LinesIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
    static std::optional<engine::Vec2> LinesIntersectPoint(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c,
                                                           engine::Vec2 d);
    static bool SegmentsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);

    /// Degrees anticlockwise from the x axis, in 0..360.
    static float Angle(engine::Vec2 v);

    /// Its alpha is random too.
    static engine::Color RandomColor();

    /// The vector turned a quarter anticlockwise.
    static engine::Vec2 LeftOf(engine::Vec2 v) { return {-v.y, v.x}; }

    /// Positive when `to` points to the left of `from`.
    static float Cross(engine::Vec2 from, engine::Vec2 to) { return from.x * to.y - from.y * to.x; }
};

} // namespace gulpo
