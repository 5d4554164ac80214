#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"
#include "platform/runtime/signal.h"

namespace engine {

class GlyphCache;
class Texture;
class Typefaces;

/// The language that text is written in, as a tag such as "en", "pt-BR", "ja" or "zh-Hant". It decides the shapes of
/// the characters that Chinese, Japanese and Korean share, and the language of the engine's own sheets.
const std::string& TextLanguage();
void SetTextLanguage(std::string languageTag);

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// One way to rasterise a character.
struct GlyphRequest {
    char32_t codePoint = 0;
    int pixelSize = 0; // the em
    FontStyle style = FontStyle::Normal;
    int edge = 0; // 64ths of a pixel by which the shape grows all around

    auto operator<=>(const GlyphRequest&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

/// A rasterised character, in pixels from the pen on the baseline.
struct Glyph {
    Rect rect;
    Rect uv;
    float advance = 0;
};

/// A scalable font: a list of typefaces, each filling in what those before it lack. It rasterises characters on demand
/// into one alpha texture, and starts that afresh when it is full.
class Font {
public:
    /// What layouts take for the gap between two lines, in points, whatever the size of the text.
    static constexpr float LINE_HEIGHT = 8;

    /// The font of a resource path, loaded once for the launch. Null when the asset is missing or is not a font.
    static Font* Load(std::string_view resourcePath);

    /// The pixels per point at which to rasterise: a little finer than the screen, so that text stays crisp between
    /// pixels and while it is scaled.
    static float rasterScale();

    explicit Font(std::unique_ptr<Typefaces> typefaces);
    ~Font();

    /// Raised after the texture was emptied: every `Glyph` given out before is void.
    Signal<> TextureRebuilt;

    bool HasCharacter(char32_t codePoint) const;

    /// In ems. It does not depend on a size, so text measures the same on every screen.
    float Advance(char32_t codePoint) const;

    /// Rasterises the character unless the texture has it already.
    Glyph GetGlyph(const GlyphRequest& request);

    /// Makes sure that the texture has all of these characters at the same time.
    void RequestCharacters(std::u32string_view text, int pixelSize, FontStyle style);

    std::shared_ptr<Texture> texture() const;

    /// Counts the rebuilds of all fonts' textures.
    static int rebuildCount();

private:
    void Rebuild();

    std::unique_ptr<Typefaces> _typefaces;
    std::unique_ptr<GlyphCache> _cache;
    std::string _cachedLanguage;
};

} // namespace engine
