#pragma once

#include <string_view>

#include "platform/text/font.h"
#include "platform/text/label.h"

namespace gulpo {

class FDynamicFont;

/// A bitmap label in a font that `FDynamicFont::LoadDynamicFont` has loaded; any other name throws `engine::Error`.
class FDFontLabel : public engine::Label {
public:
    /// The size is the em in points, and loses any fraction.
    FDFontLabel(std::string_view fontName, std::string_view text, int fontSize, engine::TextParams params = {});
    FDFontLabel(std::string_view fontName, std::string_view text, float fontSize, engine::TextParams params = {});

    int FontSize() const { return _dynamicFontSize; }

    engine::FontStyle Style() const { return _dynamicFontStyle; }
    void SetStyle(engine::FontStyle style);

    /// Has the text rasterised and laid out again before it is next measured or drawn.
    void MarkHasChanged() { MarkLayoutStale(); }

protected:
    void CreateTextQuads(std::u32string_view text, engine::TextLayout& layout) const override;

private:
    FDynamicFont* _dynamicFont;
    int _dynamicFontSize;
    engine::FontStyle _dynamicFontStyle = engine::FontStyle::Normal;
};

} // namespace gulpo
