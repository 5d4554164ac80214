#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/widgets/theme.h"

namespace engine {

/// A container that takes up a rectangle around its origin, by which sheets and lists lay it out.
class Widget : public Container {
public:
    explicit Widget(Vec2 size) : _size(size) {}

    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    Rect bounds() const { return Rect::Anchored(_size, {0.5f, 0.5f}); }

    /// Leaves the children as they are.
    void SetHeight(float height) { _size.y = height; }

    std::shared_ptr<SliceSprite> AddPlate(const Theme::Plate& plate, Vec2 size, const Color& tint = WHITE) {
        auto sprite = Add<SliceSprite>(plate.element, size.x, size.y, plate.insets);
        sprite->SetColor(tint);
        return sprite;
    }

    /// A panel scaled down as a whole until its shorter side is all corner, which leaves its ends round.
    std::shared_ptr<SliceSprite> AddPill(Vec2 size, const Color& tint) {
        const float scale = glm::min(size.x, size.y) / (theme().panel.insets.top + theme().panel.insets.bottom);
        auto pill = AddPlate(theme().panel, size / scale, tint);
        pill->SetScale(scale);
        return pill;
    }

    /// A sprite that is scaled to that height.
    std::shared_ptr<Sprite> AddIcon(std::string_view element, float height, Vec2 position) {
        auto sprite = Add<Sprite>(element);
        sprite->SetScale(height / sprite->height());
        sprite->SetPosition(position);
        return sprite;
    }

protected:
    static const Theme& theme() { return Theme::instance(); }

private:
    Vec2 _size;
};

} // namespace engine
