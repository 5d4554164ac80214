/*
 * Joins two consecutive segments at the point they share. The turn's sign tells which side is the
 * inside; there the quads and border stripes of both segments, already in the shared list, are cut
 * back to the line that halves the corner. The wedge left open on the outside is then filled as a
 * bevel, a spike or a fan of quads, and a bevel also carries the borders across. The cursor of the
 * earlier segment has to be a copy taken after that segment, since its direction, thickness and
 * quad places are read here.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/runtime/error.h"
#include "ui/drawing/f_drawing_cursor.h"
#include "ui/drawing/vector_utils.h"

namespace gulpo {
namespace {

using engine::Vec2;

/// A long edge of a segment's quad, seen from a joint.
struct Edge {
    // Both refer to corners inside a quad, so assigning to them reshapes it, even through a const
    // `Edge`. They hold until the list of quads grows, so cut before appending.
    Vec2& near;
    Vec2& far;
};

enum class Side { Top, Bottom };

Edge EdgeInto(FDrawingQuad& quad, Side side) {
    return side == Side::Top ? Edge{quad.trVertice, quad.tlVertice} : Edge{quad.brVertice, quad.blVertice};
}

// The leaving segment starts at the joint, so its left end is the near one.
Edge EdgeOutOf(FDrawingQuad& quad, Side side) {
    const Edge reversed = EdgeInto(quad, side);
    return {reversed.far, reversed.near};
}

/// The line that halves a corner. Both segments end on it on the inside of the turn, so that they do not overlap.
struct MitreLine {
    Vec2 origin;
    Vec2 direction;

    std::optional<Vec2> CrossingOf(Vec2 from, Vec2 to) const {
        const auto crossing = VectorUtils::LinesIntersect(origin, origin + direction, from, to);
        // `t` runs from 0 at `from` to 1 at `to`; outside that range the crossing lies beyond the
        // ends of the edge.
        if (!crossing || crossing->t < 0 || crossing->t > 1) {
            return std::nullopt;
        }
        return origin + direction * crossing->s;
    }

    /// False for an edge that is too short to reach the line.
    bool Cut(const Edge& edge) const {
        const auto crossing = CrossingOf(edge.far, edge.near);
        // Without a crossing the corner stays where it was.
        edge.near = crossing.value_or(edge.near);
        return crossing.has_value();
    }

    void CutStripe(const Edge& inner, const Edge& outer) const {
        if (!Cut(outer)) {
            // The outer edge lies wholly past the mitre line, so the stripe is cut across its far
            // end instead. Both outer corners go to that one point, which leaves a triangle.
            if (const auto crossing = CrossingOf(inner.far, outer.far)) {
                outer.near = outer.far = *crossing;
            }
        }
        Cut(inner);
    }
};

} // namespace

/// The wedge that two segments leave open on the outside of a turn.
struct FDrawingCursor::Corner {
    bool turnsRight;
    // Where the inner edges meet after the cut; the fill starts from here.
    Vec2 inside;

    /// Of the segment that arrives, and of the one that leaves.
    struct Arm {
        Vec2 direction;
        Vec2 outward;
        Vec2 outside; // its outer corner
    };
    Arm before;
    Arm after;
};

void FDrawingCursor::DrawJoint(const FDrawingCursor& previousCursor) const {
    // Zero when the line runs straight on or doubles straight back; neither leaves a wedge to
    // fill. Going (1, 0) and then (0, -1) gives -1, a right turn.
    const float turn = VectorUtils::Cross(previousCursor.direction, direction);
    if (turn != 0) {
        const bool turnsRight = turn < 0;
        const auto armOf = [&](const FDrawingCursor& pen) {
            // The outside is the left-hand side in a right turn and the right-hand side in a left
            // turn.
            const Vec2 outward = VectorUtils::LeftOf(turnsRight ? pen.direction : -pen.direction);
            return Corner::Arm{pen.direction, outward, lineFromPosition + outward * (pen.thickness / 2)};
        };
        // The inner side is cut while the corner is being built, before any of the fills appends a
        // quad.
        const Corner corner{turnsRight, CutInnerSide(previousCursor, turnsRight), armOf(previousCursor), armOf(*this)};
        switch (jointType) {
        case FTDrawingJointStyle::MITER:
            FillMiter(corner);
            break;
        case FTDrawingJointStyle::ROUND:
            FillRound(corner);
            break;
        case FTDrawingJointStyle::BEVEL:
            FillBevel(corner);
            break;
        }
    }
    if (jointType != FTDrawingJointStyle::BEVEL && !borders.empty()) {
        throw engine::Error(std::string("Joint type ") + (jointType == FTDrawingJointStyle::MITER ? "MITER" : "ROUND") +
                            " not suported with borders. " + supportedJointTypesWithBorders);
    }
}

// Returns the point where the inner edges of the two segments now meet.
Vec2 FDrawingCursor::CutInnerSide(const FDrawingCursor& previousCursor, bool turnsRight) const {
    constexpr float HAIRPIN = 0.00001f;
    const Vec2 halfway = VectorUtils::LeftOf(previousCursor.direction + direction);
    // When the line almost doubles back, the two directions cancel out and there is no halving
    // line to normalise. Nothing is cut, and the fill starts from the corner itself.
    if (glm::length(halfway) <= HAIRPIN) {
        return lineFromPosition;
    }
    const MitreLine mitre{lineFromPosition, glm::normalize(halfway)};
    const Side inside = turnsRight ? Side::Bottom : Side::Top;
    const Side outside = turnsRight ? Side::Top : Side::Bottom;
    std::vector<FDrawingQuad>& quads = *_quads;

    // A stripe on the inside of the turn rests on the line with the edge that faces the outside.
    for (const FDrawingBorder& border : previousCursor.borders) {
        // Each cursor's borders hold the quad places of that cursor's own segment, so the arriving
        // stripes are found through the copy.
        FDrawingQuad& stripe = quads[turnsRight ? border.bottomQuad : border.topQuad];
        mitre.CutStripe(EdgeInto(stripe, outside), EdgeInto(stripe, inside));
    }
    for (const FDrawingBorder& border : borders) {
        FDrawingQuad& stripe = quads[turnsRight ? border.bottomQuad : border.topQuad];
        mitre.CutStripe(EdgeOutOf(stripe, outside), EdgeOutOf(stripe, inside));
    }

    // Stays at the corner if neither edge reaches the mitre line. For thickness 10 at (0, 0),
    // going (1, 0) and then (0, -1), both inner edges are cut at (-5, -5).
    Vec2 meeting = lineFromPosition;
    for (const Edge& edge : {EdgeInto(quads[previousCursor.lineQuad], inside), EdgeOutOf(quads[lineQuad], inside)}) {
        if (mitre.Cut(edge)) {
            meeting = edge.near;
        }
    }
    return meeting;
}

void FDrawingCursor::FillBevel(const Corner& corner) const {
    const auto& [turnsRight, inside, before, after] = corner;
    // A triangle with the inside point used twice. The two orders keep the pen's left-hand side on
    // top.
    Append(turnsRight ? FDrawingQuad(color, before.outside, inside, inside, after.outside)
                      : FDrawingQuad(color, inside, before.outside, after.outside, inside));
    AddBorders({before.outside, color, before.outward}, {after.outside, color, after.outward});
}

void FDrawingCursor::AddBorders(BevelEdge left, BevelEdge right) const {
    for (const FDrawingBorder& border : borders) {
        FDrawingQuad stripe(border.color, left.point + left.outward * border.thickness, left.point, right.point,
                            right.point + right.outward * border.thickness);
        if (border.gradient) {
            // The inner edge takes the colour of what lies beneath it: the pen's for the first
            // border, then the outer colour of the stripe before.
            stripe.blColor = left.color;
            stripe.brColor = right.color;
        }
        Append(stripe);
        // The outer edge of this stripe is the base of the next. Thicknesses 2 and 3 end 5 units
        // out from the corner.
        left = {stripe.tlVertice, stripe.tlColor, left.outward};
        right = {stripe.trVertice, stripe.trColor, right.outward};
    }
}

// There is no limit to the spike that a sharp turn gets.
void FDrawingCursor::FillMiter(const Corner& corner) const {
    const auto& [turnsRight, inside, before, after] = corner;
    // The outer edges are extended until they meet. If they count as parallel, the spike falls on
    // `after.outside` and the quad shrinks to the triangle of a bevel.
    const Vec2 spike = VectorUtils::LinesIntersectPoint(before.outside, before.outside + before.direction,
                                                        after.outside, after.outside + after.direction)
                           .value_or(after.outside);
    Append(turnsRight ? FDrawingQuad(color, before.outside, inside, after.outside, spike)
                      : FDrawingQuad(color, inside, before.outside, spike, after.outside));
}

void FDrawingCursor::FillRound(const Corner& corner) const {
    // Rounding can take the dot product of two unit vectors just past 1, where `acos` gives no
    // number.
    const float arc = std::acos(std::clamp(glm::dot(corner.before.direction, direction), -1.0f, 1.0f));
    const int count = FanSize(arc);
    const auto rim = [&](int step) {
        const float angle = arc * static_cast<float>(step) / static_cast<float>(2 * count);
        // Turns from the arriving segment's outward side towards its direction, which suits left
        // and right turns alike. For a right angle and a count of 2, the steps are 22.5 degrees.
        const Vec2 spoke = std::cos(angle) * corner.before.outward + std::sin(angle) * corner.before.direction;
        return lineFromPosition + spoke * (thickness / 2);
    };
    for (int k = 0; k < count; ++k) {
        Append(FDrawingQuad(color, rim(2 * k + 2), rim(2 * k + 1), rim(2 * k), corner.inside));
    }
}

} // namespace gulpo
