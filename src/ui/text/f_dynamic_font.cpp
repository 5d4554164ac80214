/*
 * Keeps a registry of loaded fonts and lays out text with them. `LoadDynamicFont` must have run
 * for a name before `GetLoaded` can find it. `GetQuadInfoForText` then walks a pen through the
 * text, adds a quad per letter to the layout and closes each line with its bounds.
 */
#include "ui/text/f_dynamic_font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <utility>

#include "platform/render/texture.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"

namespace gulpo {
namespace {

/// The part of an em above the baseline.
constexpr float ASCENT = 0.8203215f;

using Registry = std::map<std::string, FDynamicFont, std::less<>>;

// A map's entries stay where they are when others are added, so references from `GetLoaded` remain
// valid.
Registry& LoadedFonts() {
    return engine::Singleton<Registry>::Get();
}

/// Makes a line of the letters that no line has yet. One without any has no width.
void EndLine(engine::TextLayout& layout, float top, float height) {
    const std::size_t first = layout.lines.empty() ? 0 : layout.lines.back().first + layout.lines.back().count;
    const auto letters = std::span(layout.letters).subspan(first);
    // Starting from the first letter and not from 0 keeps the bounds tight when the line begins
    // further right.
    float left = letters.empty() ? 0 : letters.front().rect.left();
    float right = left;
    for (const engine::LetterQuad& letter : letters) {
        left = std::min(left, letter.rect.left());
        right = std::max(right, letter.rect.right());
    }
    layout.lines.push_back({first, letters.size(), {left, top - height, right - left, height}});
}

} // namespace

void FDynamicFont::LoadDynamicFont(const std::string& fontName) {
    if (LoadedFonts().contains(fontName)) {
        return;
    }
    engine::Log("Loading font: {}", fontName);
    engine::Font* font = engine::Font::Load(fontName);
    if (!font) {
        throw engine::Error("There is no font \"" + fontName + "\"");
    }
    const engine::AtlasElement& element = engine::AtlasManager::instance().RegisterTexture(fontName, font->texture());
    font->texture()->SetFilter(engine::TextureFilter::Point);
    // Built in place, because the constructor connects `this` to the font's signal and a later
    // move would leave that pointing at the old address.
    LoadedFonts().try_emplace(fontName, fontName, element, *font);
}

FDynamicFont& FDynamicFont::GetLoaded(std::string_view fontName) {
    const auto entry = LoadedFonts().find(fontName);
    if (entry == LoadedFonts().end()) {
        throw engine::Error("The dynamic font \"" + std::string(fontName) + "\" has not been loaded");
    }
    return entry->second;
}

FDynamicFont::FDynamicFont(std::string fontName, const engine::AtlasElement& element, engine::Font& font)
    : BitmapFont(std::move(fontName), element), _dynamicFont(&font) {
    font.TextureRebuilt.Connect(this, &FDynamicFont::OnFontRebuilt);
}

void FDynamicFont::GetQuadInfoForText(std::u32string_view text, int size, engine::FontStyle style,
                                      const engine::TextParams& params, engine::TextLayout& layout) const {
    std::u32string shown(text);
    // Characters the font lacks become spaces, so each character except a newline still yields one
    // letter.
    std::ranges::replace_if(
        shown, [this](char32_t character) { return character != U'\n' && !_dynamicFont->HasCharacter(character); },
        U' ');
    // The whole text is requested before the first glyph is read, with the same size and style as
    // below.
    _dynamicFont->RequestCharacters(shown, size, style);

    const float lineHeight = static_cast<float>(size) + 2 * params.lineHeightOffset;
    // For size 20 this is 16 + 0.18, so the baseline lies about 16.18 below the top of the line.
    const float baseline = std::trunc(static_cast<float>(size) * ASCENT) + (1 - ASCENT);
    engine::Vec2 pen; // at the top of the line
    for (const char32_t character : shown) {
        if (character == U'\n') {
            EndLine(layout, pen.y, lineHeight);
            pen = {0, pen.y - lineHeight};
            continue;
        }
        const engine::Glyph glyph = _dynamicFont->GetGlyph({.codePoint = character, .pixelSize = size, .style = style});
        // Added before the letter, so the first one of a line is shifted too: an offset of 1
        // starts it 2 further right.
        pen.x += 2 * params.kerningOffset;
        layout.letters.push_back({glyph.rect.Moved({pen.x, pen.y - baseline}), glyph.uv});
        pen.x += glyph.advance;
    }
    // Closes the last line, which has no newline of its own. Empty text thus gives one line
    // without width, and "ab" with a newline after it gives a line of 2 letters and an empty one.
    EndLine(layout, pen.y, lineHeight);
}

} // namespace gulpo
