#pragma once

#include <memory>
#include <string_view>

#include "platform/render/image.h"
#include "platform/text/font.h"

namespace engine {

/// A rasterised character before it has a place in a texture.
struct GlyphBitmap {
    Image image;
    Vec2 topLeft; // pixels from the pen
    float advance = 0;
};

/// The font files behind a `Font`, read with FreeType. A file is not opened until a character needs it.
class Typefaces {
public:
    /// From a font asset: `{"typefaces": [{"file", "scale", "face", "faceByLanguage"}]}`, of which only the file is
    /// required. Null when the text is not one, or its first file is missing.
    static std::unique_ptr<Typefaces> Parse(std::string_view description);

    Typefaces();
    ~Typefaces();

    bool HasCharacter(char32_t codePoint);

    /// In ems.
    float Advance(char32_t codePoint);

    GlyphBitmap Rasterize(const GlyphRequest& request);

private:
    struct Impl;

    std::unique_ptr<Impl> _impl;
};

} // namespace engine
