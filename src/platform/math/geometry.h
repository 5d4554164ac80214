#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A point or a direction. Y points up.
using Vec2 = glm::vec2;

/// An affine transform of the plane.
using Matrix = glm::mat3;

/// Where a rotation by that many degrees, clockwise, turns the x axis.
Vec2 HeadingOf(float rotation);

/// Scales, then turns the x axis to `heading`, then moves to `position`.
inline Matrix Placement(Vec2 position, Vec2 heading, Vec2 scale) {
    return {glm::vec3(heading * scale.x, 0), glm::vec3(Vec2(-heading.y, heading.x) * scale.y, 0),
            glm::vec3(position, 1)};
}

/// `outer * inner` for affine transforms, which leave the bottom row alone: a third of the work of a full product.
inline Matrix Compose(const Matrix& outer, const Matrix& inner) {
    const glm::mat2 linear(outer);
    return {glm::vec3(linear * Vec2(inner[0]), 0), glm::vec3(linear * Vec2(inner[1]), 0),
            glm::vec3(linear * Vec2(inner[2]) + Vec2(outer[2]), 1)};
}

inline Vec2 TransformPoint(const Matrix& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[2]);
}

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The rectangle of `size` that has its `anchor` (0..1 on both axes) at the origin.
    static Rect Anchored(Vec2 size, Vec2 anchor) { return {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y}; }

    float left() const { return x; }
    float right() const { return x + width; }
    float bottom() const { return y; }
    float top() const { return y + height; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return PointAt({0.5f, 0.5f}); }

    Vec2 topLeft() const { return {left(), top()}; }
    Vec2 topRight() const { return {right(), top()}; }
    Vec2 bottomRight() const { return {right(), bottom()}; }
    Vec2 bottomLeft() const { return {left(), bottom()}; }

    /// (0, 0) gives the bottom left corner and (1, 1) the top right one.
    Vec2 PointAt(Vec2 fraction) const { return bottomLeft() + fraction * size(); }

    bool Contains(Vec2 point) const {
        return point.x >= left() && point.x < right() && point.y >= bottom() && point.y < top();
    }

    Rect Expanded(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect Moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect Scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }

    bool operator==(const Rect&) const = default;
};

/// The smallest upright rectangle around a transformed one.
Rect TransformBounds(const Matrix& matrix, const Rect& rect);

} // namespace engine
