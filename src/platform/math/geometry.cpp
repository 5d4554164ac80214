/*
 * Computes headings and transformed bounds without building any corner points.
 */
#include "platform/math/geometry.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

Vec2 HeadingOf(float rotation) {
    const float radians = glm::radians(rotation);
    // 90 degrees gives (0, -1), straight down.
    return {std::cos(radians), -std::sin(radians)};
}

Rect TransformBounds(const Matrix& matrix, const Rect& rect) {
    // Absolute values let both transformed sides add to the extent, whichever way they point.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height);
    return Rect::Anchored(size, {0.5f, 0.5f}).Moved(TransformPoint(matrix, rect.center()));
}

} // namespace engine
