/*
 * Keeps the quads of a drawing and drives the pen that adds to them. The pen is copied after the
 * first and after the latest segment of a line, so that a later joint or cap can refer back to
 * them. Calls that end a line hand over those copies first and forget them afterwards. Style
 * setters end the line before they touch the pen, and drawing sends out the quads in the order in
 * which they were added.
 */
#include "ui/drawing/f_drawing_sprite.h"

namespace gulpo {
namespace {

constexpr std::size_t INITIAL_QUADS = 16;

// The pointer looks into the optional, so it is good only until that is reset or assigned.
const FDrawingCursor* OrNull(const std::optional<FDrawingCursor>& cursor) {
    return cursor ? &*cursor : nullptr;
}

} // namespace

FDrawingSprite::FDrawingSprite() : FDrawingSprite(engine::AtlasManager::instance().whiteElement()) {}

FDrawingSprite::FDrawingSprite(std::string_view elementName) : FDrawingSprite(engine::GetElement(elementName)) {}

FDrawingSprite::FDrawingSprite(const engine::AtlasElement& element) : Sprite(element) {
    Setup();
}

void FDrawingSprite::Setup() {
    _quads.reserve(INITIAL_QUADS);
}

void FDrawingSprite::Reset() {
    _quads.clear();
    _cursor.lineFromValid = false; // or the erased line would still get its end cap
    ForgetLine();
}

void FDrawingSprite::ForgetLine() {
    _firstLineCursor.reset();
    _previousLineCursor.reset();
}

void FDrawingSprite::MoveTo(float x, float y) {
    _cursor.MoveTo(x, y, OrNull(_firstLineCursor));
    ForgetLine();
}

void FDrawingSprite::LineTo(float x, float y) {
    // The pen gets the copy from the segment before, which is replaced only once this one is
    // drawn. A skipped point leaves both copies alone, so the next segment still joins the last
    // one drawn.
    if (_cursor.LineTo(x, y, OrNull(_previousLineCursor))) {
        _previousLineCursor = _cursor;
        if (!_firstLineCursor) {
            _firstLineCursor = _cursor.Clone();
        }
    }
}

void FDrawingSprite::Loop() {
    _cursor.Loop(OrNull(_firstLineCursor), OrNull(_previousLineCursor));
    ForgetLine();
}

void FDrawingSprite::Flush() {
    _cursor.Flush(OrNull(_firstLineCursor));
    ForgetLine();
}

void FDrawingSprite::SetLineColor(const engine::Color& color, float thickness, FTDrawingJointStyle jointType,
                                  FTDrawingCapStyle capType) {
    SetLineColor(color);
    SetLineThickness(thickness);
    SetLineJointStyle(jointType);
    SetLineCapStyle(capType);
}

void FDrawingSprite::SetLineColor(const engine::Color& color) {
    // Has to come before the change, because caps are drawn with the pen's current colour,
    // thickness and style.
    Flush();
    _cursor.color = color;
}

void FDrawingSprite::SetLineThickness(float thickness) {
    Flush();
    _cursor.thickness = thickness;
}

void FDrawingSprite::SetLineJointStyle(FTDrawingJointStyle jointType) {
    Flush();
    _cursor.jointType = jointType;
}

void FDrawingSprite::SetLineCapStyle(FTDrawingCapStyle capType) {
    Flush();
    _cursor.capType = capType;
}

void FDrawingSprite::PushBorder(float thickness, const engine::Color& color, bool gradient) {
    Flush();
    _cursor.PushBorder(thickness, color, gradient);
}

void FDrawingSprite::PopBorder() {
    // Here the pen changes first, and the line goes on if there was no border to remove.
    if (_cursor.PopBorder()) {
        Flush();
    }
}

void FDrawingSprite::ClearBorders() {
    if (_cursor.ClearBorders()) {
        Flush();
    }
}

void FDrawingSprite::Draw(const engine::Canvas& canvas) {
    const engine::Rect& uv = element().uvRect;
    for (const FDrawingQuad& quad : _quads) {
        canvas.DrawQuad(*element().texture, shader(),
                        {{{quad.tlVertice, uv.topLeft(), quad.tlColor},
                          {quad.blVertice, uv.topRight(), quad.blColor},
                          {quad.brVertice, uv.bottomRight(), quad.brColor},
                          {quad.trVertice, uv.bottomLeft(), quad.trColor}}});
    }
}

} // namespace gulpo
