/*
 * Turns a path of points into coloured quads, appended to the list behind `_quads`. `LineTo` adds
 * one line with its borders and joins it to the previous one; `lineFromValid` marks a line whose
 * end is still open. `MoveTo` and `Flush` finish an open path with caps, whereas `Loop` closes it
 * with a joint. The caller keeps the cursors of the first and the previous line and passes them
 * in.
 */
#include "ui/drawing/f_drawing_cursor.h"

#include <cmath>

#include "ui/drawing/vector_utils.h"

namespace gulpo {

void FDrawingCursor::MoveTo(float x, float y, const FDrawingCursor* firstCursor) {
    Flush(firstCursor);
    position = {x, y};
}

bool FDrawingCursor::LineTo(float x, float y, const FDrawingCursor* previousCursor) {
    FDrawingQuad quad(color);
    // On failure no quad is added and `position` stays, so the next line starts from the same
    // point.
    if (!quad.SetLineVertices(position, {x, y}, thickness, this)) {
        return false;
    }
    AddLineSideBorders(quad, quad);
    lineQuad = Append(quad);
    lineFromValid = true;
    lineFromPosition = position;
    position = {x, y};
    if (previousCursor) {
        DrawJoint(*previousCursor);
    }
    return true;
}

void FDrawingCursor::Flush(const FDrawingCursor* firstCursor) {
    if (lineFromValid) {
        DrawEndCap();
    }
    if (firstCursor) {
        firstCursor->DrawStartCap();
    }
    lineFromValid = false;
}

void FDrawingCursor::Loop(const FDrawingCursor* firstCursor, const FDrawingCursor* previousCursor) {
    if (!firstCursor) {
        Flush(nullptr);
        return;
    }
    LineTo(firstCursor->lineFromPosition.x, firstCursor->lineFromPosition.y, previousCursor);
    firstCursor->DrawJoint(*this);
    // A closed path has no open end, and a later `Flush` would otherwise put a cap on it.
    lineFromValid = false;
}

void FDrawingCursor::PushBorder(float borderThickness, const engine::Color& borderColor, bool gradient) {
    borders.push_back({.thickness = borderThickness, .color = borderColor, .gradient = gradient});
}

bool FDrawingCursor::PopBorder() {
    if (borders.empty()) {
        return false;
    }
    borders.pop_back();
    return true;
}

bool FDrawingCursor::ClearBorders() {
    const bool hadBorders = !borders.empty();
    borders.clear();
    return hadBorders;
}

// Borders stack outwards in the order they were pushed, each on the outer edge of the one before.
// Thicknesses of 2 and 3 cover 0 to 2 and 2 to 5 from the line's edge.
void FDrawingCursor::AddLineSideBorders(FDrawingQuad topBaseQuad, FDrawingQuad bottomBaseQuad) {
    for (FDrawingBorder& border : borders) {
        const engine::Vec2 up = VectorUtils::LeftOf(direction) * border.thickness;
        FDrawingQuad top(border.color, topBaseQuad.tlVertice + up, topBaseQuad.tlVertice, topBaseQuad.trVertice,
                         topBaseQuad.trVertice + up);
        FDrawingQuad bottom(border.color, bottomBaseQuad.blVertice, bottomBaseQuad.blVertice - up,
                            bottomBaseQuad.brVertice - up, bottomBaseQuad.brVertice);
        if (border.gradient) {
            // The inner edge takes the neighbour's outer colour, so the blend has no seam.
            top.blColor = topBaseQuad.tlColor;
            top.brColor = topBaseQuad.trColor;
            bottom.tlColor = bottomBaseQuad.blColor;
            bottom.trColor = bottomBaseQuad.brColor;
        }
        border.topQuad = Append(top);
        border.bottomQuad = Append(bottom);
        topBaseQuad = top;
        bottomBaseQuad = bottom;
    }
}

std::size_t FDrawingCursor::Append(const FDrawingQuad& quad) const {
    _quads->push_back(quad);
    return _quads->size() - 1;
}

// One pair, plus another for each full 16 units of arc. An angle of 3.14 at a thickness of 20
// gives 62.8, so 3 extra pairs and a result of 8. A value that is not finite cannot be cast to
// `int` and counts as no extra pairs.
int FDrawingCursor::FanSize(float angle) const {
    constexpr float ARC_PER_PAIR = 16;
    const float extraPairs = std::floor(angle * thickness / ARC_PER_PAIR);
    return std::isfinite(extraPairs) ? 2 * static_cast<int>(extraPairs) + 2 : 2;
}

} // namespace gulpo
