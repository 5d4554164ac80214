#pragma once

#include <string>
#include <string_view>

#include "platform/scene/mesh_node.h"
#include "platform/text/bitmap_font.h"

namespace engine {

/// Text in a bitmap font. Each line is aligned by the horizontal anchor. Changing a short text does not allocate.
class Label : public TintedNode {
public:
    Label(std::string_view fontName, std::string_view text, TextParams params = {});
    Label(const BitmapFont& font, std::string_view text, TextParams params = {});

    const BitmapFont& font() const { return *_font; }
    const TextParams& textParams() const { return _params; }

    const std::string& text() const { return _text; }
    virtual void SetText(std::string_view text);

    /// The text's rectangle in local space: around the anchor, and without the scale.
    Rect textRect() const;

    void Draw(const Canvas& canvas) override;

protected:
    /// Fills the empty layout with the letters of `text`, whenever a stale one is needed.
    virtual void CreateTextQuads(std::u32string_view text, TextLayout& layout) const;
    void MarkLayoutStale() { _stale = true; }

private:
    void RefreshLayout() const;

    const BitmapFont* _font;
    TextParams _params;
    std::string _text;

    mutable std::u32string _codePoints;
    mutable TextLayout _layout;
    mutable Rect _bounds;
    mutable bool _stale = true;
};

} // namespace engine
