/*
 * Lays a quad out as a straight stroke, half the thickness to each side of the line between two
 * points.
 */
#include "ui/drawing/f_drawing_quad.h"

#include "ui/drawing/f_drawing_cursor.h"
#include "ui/drawing/vector_utils.h"

namespace gulpo {

bool FDrawingQuad::SetLineVertices(engine::Vec2 fromPosition, engine::Vec2 toPosition, float thickness,
                                   FDrawingCursor* cursor) {
    constexpr float MIN_LENGTH = 0.5f;
    const float length = glm::distance(fromPosition, toPosition);
    // Leaving here also keeps a zero length out of the division below.
    if (length < MIN_LENGTH) {
        return false;
    }
    const engine::Vec2 direction = (toPosition - fromPosition) / length;
    // From (0, 0) to (10, 0) at thickness 4, the top edge lies at y = 2 and the bottom at y = -2.
    const engine::Vec2 side = VectorUtils::LeftOf(direction) * (thickness / 2);
    tlVertice = fromPosition + side;
    blVertice = fromPosition - side;
    trVertice = toPosition + side;
    brVertice = toPosition - side;
    if (cursor) {
        cursor->direction = direction;
    }
    return true;
}

} // namespace gulpo
