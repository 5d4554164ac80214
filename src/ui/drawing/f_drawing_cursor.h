#pragma once

#include <cstddef>
#include <vector>

#include "ui/drawing/f_drawing_quad.h"

namespace gulpo {

enum class FTDrawingJointStyle { MITER, ROUND, BEVEL };
enum class FTDrawingCapStyle { NONE, ROUND, SQUARE, TRIANGLE, ARROW };

/// A stripe along both sides of a line.
struct FDrawingBorder {
    float thickness = 0;
    engine::Color color = engine::WHITE;

    /// Whether it fades from the colour of what it rests on to its own.
    bool gradient = false;

    /// Its stripes beside the latest segment, as places in the list of quads.
    std::size_t topQuad = 0;
    std::size_t bottomQuad = 0;

    FDrawingBorder Clone() const { return *this; }
    void Copy(const FDrawingBorder& model) { *this = model; }
};

/// The pen of an `FDrawingSprite`, which turns strokes into quads. A copy taken after a segment stands for that segment
/// when a joint or a cap is drawn later.
///
/// Borders go only with the cap style `NONE` and the joint style `BEVEL`; drawing any other throws `engine::Error`.
class FDrawingCursor {
public:
    engine::Vec2 position;
    engine::Color color = engine::WHITE;
    float thickness = 1;
    FTDrawingJointStyle jointType = FTDrawingJointStyle::BEVEL;
    FTDrawingCapStyle capType = FTDrawingCapStyle::NONE;
    std::vector<FDrawingBorder> borders; // innermost first

    // The latest segment, if there has been one since the last flush.
    bool lineFromValid = false;
    engine::Vec2 lineFromPosition;
    engine::Vec2 direction;
    std::size_t lineQuad = 0;

    explicit FDrawingCursor(std::vector<FDrawingQuad>& quads) : _quads(&quads) {}

    /// A copy has borders of its own, and draws into the same list of quads.
    FDrawingCursor Clone() const { return *this; }
    void Copy(const FDrawingCursor& model) { *this = model; }

    const std::vector<FDrawingQuad>& GetQuads() const { return *_quads; }

    /// `firstCursor` and `previousCursor` are the first and the latest segment of the line, or null before it has any.
    void MoveTo(float x, float y, const FDrawingCursor* firstCursor);
    void Flush(const FDrawingCursor* firstCursor);
    void Loop(const FDrawingCursor* firstCursor, const FDrawingCursor* previousCursor);

    /// False, with nothing drawn, for a point that is too near.
    bool LineTo(float x, float y, const FDrawingCursor* previousCursor);

    void PushBorder(float borderThickness, const engine::Color& borderColor, bool gradient);

    /// False when there was no border.
    bool PopBorder();
    bool ClearBorders();

private:
    static constexpr const char* supportedCapTypesWithBorders = "Supported cap styles : FTDrawingCapStyle.NONE";
    static constexpr const char* supportedJointTypesWithBorders = "Supported joint styles : FTDrawingJointStyle.BEVEL";

    /// A corner of a bevel, and the way in which the borders stack on it.
    struct BevelEdge {
        engine::Vec2 point;
        engine::Color color;
        engine::Vec2 outward;
    };

    void AddLineSideBorders(FDrawingQuad topBaseQuad, FDrawingQuad bottomBaseQuad);

    /// Returns the quad's place in the list.
    std::size_t Append(const FDrawingQuad& quad) const;

    /// How many quads make a smooth arc over that angle, in radians, at the pen's thickness.
    int FanSize(float angle) const;

    // In f_drawing_cursor_caps.cpp.
    void DrawStartCap() const;
    void DrawEndCap() const;
    void DrawCap(engine::Vec2 end, engine::Vec2 facing) const;
    void DrawRoundCap(engine::Vec2 end, engine::Vec2 ahead) const;
    void DrawArrowCap(engine::Vec2 end, engine::Vec2 ahead) const;
    void RequireCapToSuitBorders() const;

    // In f_drawing_cursor_joints.cpp.
    struct Corner;
    void DrawJoint(const FDrawingCursor& previousCursor) const;
    engine::Vec2 CutInnerSide(const FDrawingCursor& previousCursor, bool turnsRight) const;
    void FillBevel(const Corner& corner) const;
    void FillMiter(const Corner& corner) const;
    void FillRound(const Corner& corner) const;
    void AddBorders(BevelEdge left, BevelEdge right) const;

    std::vector<FDrawingQuad>* _quads;
};

} // namespace gulpo
