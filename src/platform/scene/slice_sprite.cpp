#include "platform/scene/slice_sprite.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Span {
    float from = 0;
    float to = 0;

    float length() const { return to - from; }

    /// Where `value`, a place in this span, lies in the other.
    float MapTo(const Span& other, float value) const {
        return other.from + (value - from) / length() * other.length();
    }
};

/// One of the three bands along an axis: where it is drawn, and which texture coordinates fill it.
struct Band {
    Span drawn;
    Span uv;
};

/// An element along one axis.
struct Source {
    float length;
    Span trimmed;
    Span uv;
};

/// Cuts `whole` at two borders, shrunk if need be so that they leave `minMiddle` between them.
std::array<Span, 3> CutInThree(const Span& whole, float lowBorder, float highBorder, float minMiddle) {
    const float room = std::max(whole.length() - minMiddle, 0.0f);
    const float shrink = lowBorder + highBorder > room ? room / (lowBorder + highBorder) : 1;
    const float lowCut = whole.from + lowBorder * shrink;
    const float highCut = whole.to - highBorder * shrink;
    return {{{whole.from, lowCut}, {lowCut, highCut}, {highCut, whole.to}}};
}

/// A band that is empty, or was trimmed away, has a drawn length of 0.
std::array<Band, 3> Slice(const Source& source, const Span& drawn, float lowBorder, float highBorder) {
    constexpr float THINNEST_MIDDLE = 0.5f; // something has to be stretched
    const auto parts = CutInThree({0, source.length}, lowBorder, highBorder, THINNEST_MIDDLE);
    const auto places = CutInThree(drawn, parts[0].length(), parts[2].length(), 0);

    std::array<Band, 3> bands;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Span kept{std::max(parts[i].from, source.trimmed.from), std::min(parts[i].to, source.trimmed.to)};
        if (kept.length() > 0) {
            bands[i] = {{parts[i].MapTo(places[i], kept.from), parts[i].MapTo(places[i], kept.to)},
                        {source.trimmed.MapTo(source.uv, kept.from), source.trimmed.MapTo(source.uv, kept.to)}};
        }
    }
    return bands;
}

Span Horizontal(const Rect& rect) {
    return {rect.left(), rect.right()};
}

Span Vertical(const Rect& rect) {
    return {rect.bottom(), rect.top()};
}

Rect Cross(const Span& horizontal, const Span& vertical) {
    return {horizontal.from, vertical.from, horizontal.length(), vertical.length()};
}

} // namespace

SliceSprite::SliceSprite(std::string_view elementName, float width, float height, Insets insets)
    : SliceSprite(GetElement(elementName), width, height, insets) {}

SliceSprite::SliceSprite(const AtlasElement& element, float width, float height, Insets insets)
    : Sprite(element), _size(width, height), _insets(insets) {}

void SliceSprite::Draw(const Canvas& canvas) {
    const AtlasElement& source = element();
    const auto columns = Slice({source.sourceSize.x, Horizontal(source.sourceRect), Horizontal(source.uvRect)},
                               Horizontal(textureRect()), _insets.left, _insets.right);
    const auto rows = Slice({source.sourceSize.y, Vertical(source.sourceRect), Vertical(source.uvRect)},
                            Vertical(textureRect()), _insets.bottom, _insets.top);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            if (row.drawn.length() > 0 && column.drawn.length() > 0) {
                canvas.DrawRect(*source.texture, shader(), Cross(column.drawn, row.drawn), Cross(column.uv, row.uv),
                                color());
            }
        }
    }
}

} // namespace engine
