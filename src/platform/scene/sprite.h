#pragma once

#include <string_view>

#include "platform/render/atlas.h"
#include "platform/scene/mesh_node.h"

namespace engine {

/// Shows one atlas element.
class Sprite : public TintedNode {
public:
    explicit Sprite(std::string_view elementName) : Sprite(GetElement(elementName)) {}

    /// The element must outlive the sprite; those of the atlas manager do.
    explicit Sprite(const AtlasElement& element) : _element(&element) {}

    const AtlasElement& element() const { return *_element; }
    void SetElement(const AtlasElement& element) { _element = &element; }
    void SetElement(std::string_view elementName) { SetElement(GetElement(elementName)); }

    /// The picture's rectangle in local space: untrimmed, around the anchor, and without the scale.
    Rect textureRect() const { return Rect::Anchored(unscaledSize(), anchor()); }

    /// The drawn size, scale included. Setting it changes the scale.
    float width() const { return unscaledSize().x * scaleX(); }
    float height() const { return unscaledSize().y * scaleY(); }
    virtual void SetWidth(float width) { SetScaleX(width / unscaledSize().x); }
    virtual void SetHeight(float height) { SetScaleY(height / unscaledSize().y); }

    void SetSize(float width, float height) {
        SetWidth(width);
        SetHeight(height);
    }

    void Draw(const Canvas& canvas) override;

protected:
    virtual Vec2 unscaledSize() const { return _element->sourceSize; }

    /// The part of `textureRect` that trimming left, which `element().uvRect` fills.
    Rect trimmedRect() const { return _element->sourceRect.Moved(-anchor() * _element->sourceSize); }

private:
    const AtlasElement* _element;
};

} // namespace engine
