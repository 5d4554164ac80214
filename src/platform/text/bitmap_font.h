#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/atlas.h"
#include "platform/text/text_layout.h"

namespace engine {

/// A font whose glyphs are parts of one atlas element.
class BitmapFont {
public:
    /// Loads a font under a name: its glyphs are in that element, and its character table is that text asset.
    static const BitmapFont& Load(const std::string& name, std::string_view elementName, std::string_view tablePath);

    /// A font that has not been loaded is looked for as a self-contained one, with its atlas and its table under
    /// "Atlases/" and its name. Throws `Error` when there is none.
    static const BitmapFont& Get(std::string_view name);

    /// A font without glyphs of its own, for a subclass that lays text out by other means.
    BitmapFont(std::string name, const AtlasElement& element);
    virtual ~BitmapFont() = default;

    const std::string& name() const { return _name; }
    const AtlasElement& element() const { return *_element; }
    bool HasGlyph(char32_t codePoint) const { return _glyphs.contains(codePoint); }

    /// Fills an empty layout. A character without a glyph counts as a space.
    void LayOut(std::u32string_view text, const TextParams& params, TextLayout& layout) const;

private:
    struct Glyph {
        LetterQuad quad; // from the pen, which is at the top of the line
        float advance = 0;
    };

    void ReadTable(std::string_view tablePath);

    std::string _name;
    const AtlasElement* _element;
    std::map<char32_t, Glyph> _glyphs;
    float _lineHeight = 0;
};

} // namespace engine
