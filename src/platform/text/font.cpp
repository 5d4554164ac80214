/*
 * Serves characters as places in a texture that each font fills on demand. GetGlyph tries the
 * cache, then rasterises and inserts, and empties the whole texture when there is no room or the
 * text language has changed. The language and the rebuild count are shared by all fonts, so a font
 * notices a new language only at its next GetGlyph.
 */
#include "platform/text/font.h"

#include <map>

#include "platform/device/screen.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/process_state.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/typefaces.h"

namespace engine {
namespace {

struct LoadedFonts {
    std::map<std::string, std::unique_ptr<Font>, std::less<>> byPath;
};

std::string textLanguage = Resettable(textLanguage, "en");
int rebuilds = Resettable(rebuilds);

/// Room for the fullest screen of Japanese, with its edges.
std::unique_ptr<GlyphCache> MakeCache() {
    // Glyphs are rasterised at the display scale plus one, so the higher scales get twice the
    // rows.
    return std::make_unique<GlyphCache>(2048, Screen::resolutionLevel().displayScale > 2 ? 2048 : 1024);
}

} // namespace

const std::string& TextLanguage() {
    return textLanguage;
}

void SetTextLanguage(std::string languageTag) {
    textLanguage = std::move(languageTag);
}

Font* Font::Load(std::string_view resourcePath) {
    // The entry is made before loading, so a path that fails stays null and is not tried again.
    const auto [entry, isNew] = Singleton<LoadedFonts>::Get().byPath.try_emplace(std::string(resourcePath));
    if (isNew) {
        if (auto typefaces = Typefaces::Parse(Assets::LoadText(resourcePath).value_or(""))) {
            entry->second = std::make_unique<Font>(std::move(typefaces));
        }
    }
    return entry->second.get();
}

float Font::rasterScale() {
    return Screen::resolutionLevel().displayScale + 1;
}

Font::Font(std::unique_ptr<Typefaces> typefaces)
    : _typefaces(std::move(typefaces)), _cache(MakeCache()), _cachedLanguage(textLanguage) {}

Font::~Font() = default;

bool Font::HasCharacter(char32_t codePoint) const {
    return _typefaces->HasCharacter(codePoint);
}

float Font::Advance(char32_t codePoint) const {
    return _typefaces->Advance(codePoint);
}

Glyph Font::GetGlyph(const GlyphRequest& request) {
    if (_cachedLanguage != textLanguage) {
        Rebuild();
    }
    if (const Glyph* cached = _cache->Find(request)) {
        return *cached;
    }
    const GlyphBitmap bitmap = _typefaces->Rasterize(request);
    if (const auto glyph = _cache->Insert(request, bitmap)) {
        return *glyph;
    }
    // The texture is full, so it starts over and takes the same bitmap again. A bitmap that does
    // not fit even then yields an empty rectangle, but its advance still moves the pen.
    Rebuild();
    return _cache->Insert(request, bitmap).value_or(Glyph{{}, {}, bitmap.advance});
}

void Font::RequestCharacters(std::u32string_view text, int pixelSize, FontStyle style) {
    const auto requestAll = [&] {
        for (const char32_t codePoint : text) {
            GetGlyph({codePoint, pixelSize, style});
        }
    };
    // A rebuild midway drops the characters requested before it. If "c" of "abc" causes one, the
    // second pass brings back "a" and "b" and finds "c" in place.
    const int before = rebuilds;
    requestAll();
    if (rebuilds != before) {
        requestAll();
    }
}

std::shared_ptr<Texture> Font::texture() const {
    return _cache->texture();
}

int Font::rebuildCount() {
    return rebuilds;
}

void Font::Rebuild() {
    // The language is noted before the signal, so a listener that asks for glyphs does not set off
    // a second rebuild.
    _cachedLanguage = textLanguage;
    _cache->Clear();
    ++rebuilds;
    TextureRebuilt.Emit();
}

} // namespace engine
