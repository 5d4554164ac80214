#pragma once

#include "platform/scene/sprite.h"

namespace engine {

/// The widths of a nine-slice's borders, in points.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// A sprite of any size whose borders keep their width. Borders that do not fit shrink together.
class SliceSprite : public Sprite {
public:
    SliceSprite(std::string_view elementName, float width, float height, Insets insets);
    SliceSprite(const AtlasElement& element, float width, float height, Insets insets);

    /// These stretch the middle and leave the scale alone, which then applies on top.
    void SetWidth(float width) override { _size.x = width; }
    void SetHeight(float height) override { _size.y = height; }

    void Draw(const Canvas& canvas) override;

protected:
    Vec2 unscaledSize() const override { return _size; }

private:
    Vec2 _size;
    Insets _insets;
};

} // namespace engine
