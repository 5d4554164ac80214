/*
 * Splits text into letters with a line and a distance along it, then draws them from the font's
 * texture. LayOut runs when text, font or rich text changes; colour, alignment, anchor and line
 * spacing are applied in bounds and DrawLetters, so changing them needs no new layout. Distances
 * here are in points, and glyphs come in pixels and are scaled back.
 */
#include "platform/text/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas.h"
#include "platform/text/utf8.h"

namespace engine {
namespace {

// In ems.
constexpr float LINE_BOX = 1.25f;
// Leaves a quarter of an em of the line box below the baseline for descenders.
constexpr float BASELINE_BELOW_TOP = 1.0f;
constexpr float EDGE_WIDTH = 0.055f;

// Takes over from an em of about 29 points, where 0.055 em reaches it.
constexpr float MAX_EDGE_WIDTH = 1.6f; // points
constexpr float LIGHT_FROM = 0.66f;    // the luminance above which text needs an edge

/// A deep, warm tone of the text's own colour.
Color EdgeColorFor(const Color& fill) {
    // The alpha is multiplied too, so the edge fades along with its text.
    return fill * Color(0.25f, 0.19f, 0.11f, 0.9f);
}

bool IsLight(const Color& color) {
    return glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f)) > LIGHT_FROM;
}

/// Obeys a colour tag at the start of `text` and returns its length, or 0 when there is none.
std::size_t ReadColorTag(std::u32string_view text, std::vector<Color>& openColors) {
    constexpr std::u32string_view OPENING = U"<color=";
    constexpr std::u32string_view CLOSING = U"</color>";
    // A closing tag with no colour open is not a tag, and is shown as text.
    if (text.starts_with(CLOSING) && !openColors.empty()) {
        openColors.pop_back();
        return CLOSING.size();
    }
    // A tag that never ends or whose colour cannot be parsed is shown as well. For
    // "<color=#FF0000>" the end is at 14 and the length is 15.
    if (const std::size_t end = text.starts_with(OPENING) ? text.find(U'>') : text.npos; end != text.npos) {
        if (const auto color = ParseColor(EncodeUtf8(text.substr(OPENING.size(), end - OPENING.size())))) {
            openColors.push_back(*color);
            return end + 1;
        }
    }
    return 0;
}

} // namespace

TextMesh::TextMesh(Font* font, std::string_view text, int fontSize) : _font(font), _text(text), _fontSize(fontSize) {
    LayOut();
}

void TextMesh::SetFont(Font* font) {
    _font = font;
    LayOut();
}

void TextMesh::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        LayOut();
    }
}

void TextMesh::SetRichText(bool richText) {
    _richText = richText;
    LayOut();
}

float TextMesh::CharacterWidth(char32_t codePoint) const {
    // Control characters take no width, and neither does anything while there is no font.
    return _font && codePoint >= U' ' ? _font->Advance(codePoint) * em() : 0;
}

void TextMesh::LayOut() {
    _letters.clear();
    // There is one line even for an empty text; the code below and bounds rely on that.
    _lineWidths.assign(1, 0);
    DecodeUtf8(_text, _codePoints);

    std::vector<Color> openColors;
    for (std::u32string_view rest = _codePoints; !rest.empty();) {
        if (const std::size_t tag = _richText ? ReadColorTag(rest, openColors) : 0) {
            rest.remove_prefix(tag);
            continue;
        }
        const char32_t codePoint = rest.front();
        rest.remove_prefix(1);
        if (codePoint == U'\n') {
            _lineWidths.push_back(0);
        } else if (codePoint > U' ') {
            // The letter starts at the line's width so far, before its own is added. Blanks are
            // not stored and only widen the line: with widths of 11 each, the "b" of "a b" starts
            // at 22.
            _letters.push_back({codePoint, _lineWidths.size() - 1, _lineWidths.back(),
                                openColors.empty() ? std::nullopt : std::optional(openColors.back())});
        }
        _lineWidths.back() += CharacterWidth(codePoint);
    }
}

Rect TextMesh::bounds() const {
    if (!_font) {
        return {};
    }
    // Spacing stretches the distances between lines but not the first line: three lines at a
    // spacing of 2 are 5 line boxes high.
    const float lines = 1 + static_cast<float>(_lineWidths.size() - 1) * _lineSpacing;
    const std::div_t place = std::div(static_cast<int>(_anchor), 3); // the anchors are a grid of three by three
    // MiddleRight is 5, so row 1 and column 2 give (1, 0.5). Rows count downwards and y upwards,
    // hence the 2 minus the row.
    const Vec2 anchor = Vec2(place.rem, 2 - place.quot) / 2.0f;
    return Rect::Anchored({std::ranges::max(_lineWidths), lines * LINE_BOX * em()}, anchor);
}

void TextMesh::Draw(const Canvas& canvas, const Node& /*host*/) {
    if (_font) {
        // All edges go below all fills, so that no edge covers a neighbouring letter.
        DrawLetters(canvas, Pass::Edge);
        DrawLetters(canvas, Pass::Fill);
    }
}

void TextMesh::DrawLetters(const Canvas& canvas, Pass pass) const {
    // The font's cache keeps the texture alive, and a rebuild empties that same object, so the
    // reference outlasts the temporary pointer.
    const Texture& texture = *_font->texture();
    const Rect box = bounds();
    const float alignment = static_cast<float>(_alignment) / 2;

    GlyphRequest request;
    request.pixelSize = std::max(static_cast<int>(std::lround(em() * Font::rasterScale())), 1);
    // Makes up for rounding to whole pixels: an em of 2.5 points at 3 pixels per point becomes 8
    // pixels of 0.3125 points each, and the text keeps its exact size.
    const float pointsPerPixel = em() / static_cast<float>(request.pixelSize);
    if (pass == Pass::Edge) {
        // In 64ths of a pixel: an em of 22 points at 3 pixels per point gives 1.21 * 3 * 64, cut
        // to 232.
        request.edge = static_cast<int>(std::min(EDGE_WIDTH * em(), MAX_EDGE_WIDTH) * Font::rasterScale() * 64);
    }

    for (const Letter& letter : _letters) {
        const Color fill = letter.color.value_or(_color);
        if (pass == Pass::Edge && !(_edged && IsLight(fill))) {
            continue;
        }
        request.codePoint = letter.codePoint;
        const Glyph glyph = _font->GetGlyph(request);
        const float linesDown = static_cast<float>(letter.line) * _lineSpacing;
        // The alignment is the share of the line's free room that goes to its left: a centred line
        // of 30 in a box of 50 starts 10 in.
        const Vec2 pen(box.left() + (box.width - _lineWidths[letter.line]) * alignment + letter.x,
                       box.top() - (BASELINE_BELOW_TOP + linesDown * LINE_BOX) * em());
        canvas.DrawRect(texture, Shader::SolidColored, glyph.rect.Scaled(pointsPerPixel).Moved(pen), glyph.uv,
                        pass == Pass::Edge ? EdgeColorFor(fill) : fill);
    }
}

} // namespace engine
