/*
 * Reads a font's glyph table from JSON, keeps each font by name for later calls, and sets text as
 * one textured rectangle per letter. `Get` loads the atlas if it has to and hands over to `Load`,
 * which stores the font and fills its table. `LayOut` then only reads that table, moving a pen to
 * the right and down from the origin.
 */
#include "platform/text/bitmap_font.h"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

struct LoadedFonts {
    std::map<std::string, BitmapFont, std::less<>> byName;
};

} // namespace

const BitmapFont& BitmapFont::Load(const std::string& name, std::string_view elementName, std::string_view tablePath) {
    // The name alone is the key: for one already stored, the font stays as it is and the table is
    // not read again. Map entries do not move, so the returned references survive later loads.
    const auto [entry, isNew] = Singleton<LoadedFonts>::Get().byName.try_emplace(name, name, GetElement(elementName));
    if (isNew) {
        entry->second.ReadTable(tablePath);
    }
    return entry->second;
}

const BitmapFont& BitmapFont::Get(std::string_view name) {
    const auto& fonts = Singleton<LoadedFonts>::Get().byName;
    if (const auto found = fonts.find(name); found != fonts.end()) {
        return found->second;
    }
    const std::string path = fmt::format("Atlases/{}", name);
    if (!Assets::Find(path, ".json")) {
        throw Error(fmt::format("There is no bitmap font \"{}\"", name));
    }
    // `Load` needs the element, so the atlas must be there first. The same path serves for the
    // atlas and for the glyph table.
    if (!AtlasManager::instance().FindElement(name)) {
        AtlasManager::instance().LoadAtlas(path);
    }
    return Load(std::string(name), name, path);
}

// Only the address is kept, so the element must outlive the font.
BitmapFont::BitmapFont(std::string name, const AtlasElement& element) : _name(std::move(name)), _element(&element) {}

// The table is in points. A frame is measured from the element's top left corner, and an offset from the pen.
void BitmapFont::ReadTable(std::string_view tablePath) {
    const auto table = nlohmann::json::parse(Assets::RequireText(tablePath));
    _lineHeight = table.at("lineHeight");
    const Rect& uv = _element->uvRect;
    // How much of the texture one point covers: an element 200 points wide that spans 0.5 of it
    // gives 0.0025.
    const Vec2 uvPerPoint = uv.size() / _element->sourceSize;
    for (const auto& entry : table.at("glyphs")) {
        const auto [x, y, width, height] = entry.at("frame").get<std::array<float, 4>>();
        const auto [offsetX, offsetY] = entry.at("offset").get<std::array<float, 2>>();
        // The table counts downwards, while rectangles start at their lower edge and count
        // upwards. An offset of 2 and a height of 10 put the lower edge at -12 and the upper one
        // at -2. The texture rectangle is turned over in the same way.
        _glyphs[entry.at("codePoint").get<std::uint32_t>()] = {
            .quad = {.rect = {offsetX, -offsetY - height, width, height},
                     .uv = {uv.left() + x * uvPerPoint.x, uv.top() - (y + height) * uvPerPoint.y, width * uvPerPoint.x,
                            height * uvPerPoint.y}},
            .advance = entry.at("advance"),
        };
    }
}

void BitmapFont::LayOut(std::u32string_view text, const TextParams& params, TextLayout& layout) const {
    const float lineHeight = _lineHeight + params.lineHeightOffset;
    // The first line hangs down from 0. It is added even for empty text, so `back` below has a
    // line to return.
    layout.lines.push_back({.bounds = {0, -lineHeight, 0, lineHeight}});
    for (const char32_t codePoint : text) {
        LetterLine& line = layout.lines.back();
        if (codePoint == U'\n') {
            // Worked out before the push, which may move the lines and leave `line` dangling.
            const Rect below{0, line.bounds.y - lineHeight, 0, lineHeight};
            layout.lines.push_back({.first = layout.letters.size(), .bounds = below});
        } else if (const auto found = _glyphs.find(HasGlyph(codePoint) ? codePoint : U' '); found != _glyphs.end()) {
            // A character that the font lacks is drawn as a space; if there is no space either, it
            // is left out and takes no width.
            const Glyph& glyph = found->second;
            // The offset goes between letters, not after the last: three advances of 10 with an
            // offset of 2 make 34.
            line.bounds.width += line.count > 0 ? params.kerningOffset : 0;
            // Half of the extra line height goes above the letters: with an offset of 4 the pen
            // sits 2 below the line's top.
            const Vec2 pen(line.bounds.right(), line.bounds.top() - params.lineHeightOffset / 2);
            layout.letters.push_back({glyph.quad.rect.Moved(pen), glyph.quad.uv});
            // The pen moves by the advance, which may differ from the width of the drawn
            // rectangle.
            line.bounds.width += glyph.advance;
            ++line.count;
        }
    }
}

} // namespace engine
