#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/sprite.h"
#include "ui/drawing/f_drawing_cursor.h"

namespace gulpo {

/// Draws polylines, as a pen does. The element's width runs across each segment and its height along it. Redrawing a
/// line without borders every frame does not allocate.
class FDrawingSprite : public engine::Sprite {
public:
    /// In plain colour.
    FDrawingSprite();
    explicit FDrawingSprite(std::string_view elementName);
    explicit FDrawingSprite(const engine::AtlasElement& element);

    /// Erases everything. The pen keeps its position, its style and its borders.
    void Reset();

    /// Ends the current line and starts another.
    void MoveTo(float x, float y);
    void MoveTo(engine::Vec2 pos) { MoveTo(pos.x, pos.y); }

    /// A point within half a unit of the pen is skipped.
    void LineTo(float x, float y);
    void LineTo(engine::Vec2 pos) { LineTo(pos.x, pos.y); }

    /// Ends the current line: back at its start with a joint, or where it is with its caps.
    void Loop();
    void Flush();

    /// Every change of style ends the current line.
    void SetLineColor(const engine::Color& color, float thickness, FTDrawingJointStyle jointType,
                      FTDrawingCapStyle capType);
    void SetLineColor(const engine::Color& color);
    void SetLineThickness(float thickness);
    void SetLineJointStyle(FTDrawingJointStyle jointType);
    void SetLineCapStyle(FTDrawingCapStyle capType);

    /// Borders stack outward. See `FDrawingCursor` for the styles that they go with.
    void PushBorder(float thickness, const engine::Color& color, bool gradient);
    void PopBorder();
    void ClearBorders();

    /// Where the pen is.
    engine::Vec2 GetPosition() const { return _cursor.position; }

    const std::vector<FDrawingQuad>& quads() const { return _quads; }

    void Draw(const engine::Canvas& canvas) override;

private:
    void Setup();
    void ForgetLine();

    std::vector<FDrawingQuad> _quads;
    FDrawingCursor _cursor{_quads};

    // The pen as it was after the first and after the latest segment of the current line.
    std::optional<FDrawingCursor> _firstLineCursor;
    std::optional<FDrawingCursor> _previousLineCursor;
};

} // namespace gulpo
