/*
 * Appends the quads that finish off the two ends of a line to the list the pen draws into. Both
 * ends go through one routine, which takes the end point and the way the cap faces, scales that
 * direction to half the thickness and picks the shape. A start cap is then turned round to match
 * the texture of its line. The check against borders comes last, when the quads are already in the
 * list.
 */
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "core/math/qv_math.h"
#include "platform/runtime/error.h"
#include "ui/drawing/f_drawing_cursor.h"
#include "ui/drawing/vector_utils.h"

namespace gulpo {
namespace {

using engine::Vec2;

// Indexed by the value of `FTDrawingCapStyle`, so the order has to follow the enum.
constexpr std::array<const char*, 5> CAP_NAMES{"NONE", "ROUND", "SQUARE", "TRIANGLE", "ARROW"};

} // namespace

void FDrawingCursor::DrawEndCap() const {
    DrawCap(position, direction);
    RequireCapToSuitBorders();
}

void FDrawingCursor::DrawStartCap() const {
    const std::size_t first = _quads->size();
    DrawCap(lineFromPosition, -direction);

    // The cap was drawn facing backward, but its texture has to run the same way as the line's.
    for (FDrawingQuad& quad : std::span(*_quads).subspan(first)) {
        // Swapping opposite corners turns the quad by half a turn and leaves its outline where it
        // was.
        std::swap(quad.tlVertice, quad.brVertice);
        std::swap(quad.blVertice, quad.trVertice);
    }
    RequireCapToSuitBorders();
}

void FDrawingCursor::RequireCapToSuitBorders() const {
    if (capType != FTDrawingCapStyle::NONE && !borders.empty()) {
        throw engine::Error(std::string("Cap type ") + CAP_NAMES.at(static_cast<std::size_t>(capType)) +
                            " not suported with borders. " + supportedCapTypesWithBorders);
    }
}

void FDrawingCursor::DrawCap(Vec2 end, Vec2 facing) const {
    const Vec2 ahead = facing * (thickness / 2);
    // With thickness 10 and facing (1, 0), `ahead` is (5, 0) and `left` is (0, 5).
    const Vec2 left = VectorUtils::LeftOf(ahead);
    switch (capType) {
    case FTDrawingCapStyle::NONE:
        break;
    case FTDrawingCapStyle::ROUND:
        DrawRoundCap(end, ahead);
        break;
    case FTDrawingCapStyle::SQUARE: {
        FDrawingQuad square(color);
        square.SetLineVertices(end, end + ahead, thickness, nullptr);
        Append(square);
        break;
    }
    case FTDrawingCapStyle::TRIANGLE:
        Append(FDrawingQuad(color, end + left, end - left, end + ahead, end + ahead));
        break;
    case FTDrawingCapStyle::ARROW:
        DrawArrowCap(end, ahead);
        break;
    }
}

void FDrawingCursor::DrawRoundCap(Vec2 end, Vec2 ahead) const {
    const int count = FanSize(QVMath::PI);
    const auto rim = [&](int step) {
        // Twice `count` steps make the half circle, from the left side over the front to the
        // right. With a count of 4 a step is 22.5 degrees, and each quad spans two of them.
        const float angle = QVMath::HALF_PI * static_cast<float>(step) / static_cast<float>(count);
        return end + std::cos(angle) * VectorUtils::LeftOf(ahead) + std::sin(angle) * ahead;
    };
    for (int k = 0; k < count; ++k) {
        Append(FDrawingQuad(color, rim(2 * k), end, rim(2 * k + 2), rim(2 * k + 1)));
    }
}

void FDrawingCursor::DrawArrowCap(Vec2 end, Vec2 ahead) const {
    const Vec2 left = VectorUtils::LeftOf(ahead);
    const Vec2 tip = end + ahead;
    const Vec2 base = end - ahead;
    if (color.a >= 1) {
        Append(FDrawingQuad(color, base + 2.0f * left, base - 2.0f * left, tip, tip));
        return;
    }
    // A see-through head is pieced together around the line, which would otherwise show through it.
    for (const Vec2& side : {left, -left}) {
        // The head is twice as wide as the line at `base` and as wide as the line at `end`, so
        // these side pieces stay clear of the stroke and the last triangle starts where it stops.
        Append(FDrawingQuad(color, end + side, base + side, base + 2.0f * side, tip));
    }
    Append(FDrawingQuad(color, end + left, end - left, tip, tip));
}

} // namespace gulpo
