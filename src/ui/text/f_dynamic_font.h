#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/text/bitmap_font.h"
#include "platform/text/font.h"

namespace gulpo {

/// Offers a scalable font to bitmap labels, a point to a pixel of its texture. See `FDFontLabel`.
class FDynamicFont final : public engine::BitmapFont, public engine::Trackable {
public:
    /// The glyphs have moved within the texture, so every text has to be laid out again.
    engine::Signal<> GlyphsMoved;

    /// Registers the font of that resource path under the same name, once. Throws `engine::Error` when there is none.
    static void LoadDynamicFont(const std::string& fontName);

    /// Throws `engine::Error` for a font that has not been loaded.
    static FDynamicFont& GetLoaded(std::string_view fontName);

    /// `element` shows the whole texture of `font`.
    FDynamicFont(std::string fontName, const engine::AtlasElement& element, engine::Font& font);

    /// Rasterises the text and adds its letters to an empty layout. A character that the font lacks counts as a space.
    void GetQuadInfoForText(std::u32string_view text, int size, engine::FontStyle style,
                            const engine::TextParams& params, engine::TextLayout& layout) const;

private:
    void OnFontRebuilt() const { GlyphsMoved.Emit(); }

    engine::Font* _dynamicFont;
};

} // namespace gulpo
