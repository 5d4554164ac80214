/*
 * Draws a label with glyphs that a dynamic font rasterises at the label's own size and style. A
 * new style marks the layout stale, and so does a move of the glyphs.
 */
#include "ui/text/fd_font_label.h"

#include "ui/text/f_dynamic_font.h"

namespace gulpo {

FDFontLabel::FDFontLabel(std::string_view fontName, std::string_view text, int fontSize, engine::TextParams params)
    : Label(FDynamicFont::GetLoaded(fontName), text, params),
      _dynamicFont(&FDynamicFont::GetLoaded(fontName)),
      _dynamicFontSize(fontSize) {
    // The font's texture has the shapes of the letters but no colour.
    SetShader(engine::Shader::AdditiveColor);
    // Without this, the quads would go on pointing at the glyphs' old places in the texture.
    _dynamicFont->GlyphsMoved.Connect(this, &FDFontLabel::MarkHasChanged);
}

FDFontLabel::FDFontLabel(std::string_view fontName, std::string_view text, float fontSize, engine::TextParams params)
    : FDFontLabel(fontName, text, static_cast<int>(fontSize), params) {}

void FDFontLabel::SetStyle(engine::FontStyle style) {
    _dynamicFontStyle = style;
    MarkHasChanged();
}

void FDFontLabel::CreateTextQuads(std::u32string_view text, engine::TextLayout& layout) const {
    _dynamicFont->GetQuadInfoForText(text, _dynamicFontSize, _dynamicFontStyle, textParams(), layout);
}

} // namespace gulpo
