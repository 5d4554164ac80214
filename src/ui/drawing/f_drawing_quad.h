#pragma once

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace gulpo {

class FDrawingCursor;

/// A piece of a drawn line. Seen with the line running from left to right, "top" is the pen's left-hand side.
struct FDrawingQuad {
    engine::Vec2 tlVertice;
    engine::Vec2 blVertice;
    engine::Vec2 brVertice;
    engine::Vec2 trVertice;
    engine::Color tlColor;
    engine::Color blColor;
    engine::Color brColor;
    engine::Color trColor;

    explicit FDrawingQuad(const engine::Color& color, engine::Vec2 tl = {}, engine::Vec2 bl = {}, engine::Vec2 br = {},
                          engine::Vec2 tr = {})
        : tlVertice(tl),
          blVertice(bl),
          brVertice(br),
          trVertice(tr),
          tlColor(color),
          blColor(color),
          brColor(color),
          trColor(color) {}

    /// Makes the quad a segment, and turns the cursor, if there is one, along it. False, with nothing changed, for a
    /// segment shorter than half a unit.
    bool SetLineVertices(engine::Vec2 fromPosition, engine::Vec2 toPosition, float thickness, FDrawingCursor* cursor);
};

} // namespace gulpo
