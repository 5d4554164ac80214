/*
 * Draws text in a bitmap font from a layout that is made only when needed. Changes just mark it
 * stale, and both measuring and drawing refresh it first. The layout stays in the space it was
 * made in; Draw moves each line to the anchor.
 */
#include "platform/text/label.h"

#include <algorithm>
#include <span>

#include "platform/text/utf8.h"

namespace engine {
namespace {

/// Enough for any score.
constexpr std::size_t SHORT_TEXT = 16;

} // namespace

Label::Label(std::string_view fontName, std::string_view text, TextParams params)
    : Label(BitmapFont::Get(fontName), text, params) {}

Label::Label(const BitmapFont& font, std::string_view text, TextParams params)
    : _font(&font), _params(params), _text(text) {
    // Clearing keeps the capacity, so later short texts reuse it.
    _codePoints.reserve(SHORT_TEXT);
    _layout.letters.reserve(SHORT_TEXT);
}

void Label::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _stale = true;
    }
}

Rect Label::textRect() const {
    RefreshLayout();
    return Rect::Anchored(_bounds.size(), anchor());
}

void Label::CreateTextQuads(std::u32string_view text, TextLayout& layout) const {
    _font->LayOut(text, _params, layout);
}

void Label::RefreshLayout() const {
    if (!_stale) {
        return;
    }
    _layout.letters.clear();
    _layout.lines.clear();
    DecodeUtf8(_text, _codePoints);
    CreateTextQuads(_codePoints, _layout);
    _stale = false;

    // The height runs from the top of the first line down to the bottom of the last, and the width
    // is that of the widest line. A text without lines keeps an empty rectangle.
    _bounds = {};
    if (!_layout.lines.empty()) {
        _bounds.y = _layout.lines.back().bounds.bottom();
        _bounds.height = _layout.lines.front().bounds.top() - _bounds.y;
    }
    for (const LetterLine& line : _layout.lines) {
        _bounds.width = std::max(_bounds.width, line.bounds.width);
    }
}

void Label::Draw(const Canvas& canvas) {
    RefreshLayout();
    for (const LetterLine& line : _layout.lines) {
        const Vec2 origin(line.bounds.PointAt(anchor()).x, _bounds.PointAt(anchor()).y);
        for (const LetterQuad& letter : std::span(_layout.letters).subspan(line.first, line.count)) {
            canvas.DrawRect(*_font->element().texture, shader(), letter.rect.Moved(-origin), letter.uv, color());
        }
    }
}

} // namespace engine
