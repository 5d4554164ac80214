/*
 * Cuts a new atlas element out of an existing one and shows it as a sprite.
 */
#include "ui/sprites/f_sub_sprite.h"

namespace gulpo {
namespace {

engine::Rect Between(engine::Vec2 bottomLeft, engine::Vec2 topRight) {
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

// Take a 100 by 100 element trimmed to 10..90 both ways. Its lower left half-by-half part wants
// 0..50, gets 10..50, and so shows the first half of the picture's uv range each way.
engine::AtlasElement CutOut(const engine::AtlasElement& whole, const engine::Rect& fractions) {
    const engine::Rect wanted =
        Between(fractions.bottomLeft() * whole.sourceSize, fractions.topRight() * whole.sourceSize);

    // Trimming may have taken some of what is wanted, or all of it.
    const engine::Rect& picture = whole.sourceRect;
    // When all of it was trimmed away, both corners land on the same edge and the part has no
    // area.
    const engine::Vec2 low = glm::clamp(wanted.bottomLeft(), picture.bottomLeft(), picture.topRight());
    const engine::Vec2 high = glm::clamp(wanted.topRight(), picture.bottomLeft(), picture.topRight());
    const auto uvAt = [&](engine::Vec2 point) {
        return whole.uvRect.PointAt((point - picture.bottomLeft()) / picture.size());
    };

    engine::AtlasElement part = whole;
    part.sourceSize = wanted.size();
    part.sourceRect = Between(low, high).Moved(-wanted.bottomLeft());
    // An empty picture would make `uvAt` divide by zero.
    if (picture.width > 0 && picture.height > 0) {
        part.uvRect = Between(uvAt(low), uvAt(high));
    }
    return part;
}

} // namespace

FSubSprite::FSubSprite(std::string_view elementName, const engine::Rect& subRec)
    : Sprite(elementName), _part(CutOut(element(), subRec)) {
    SetElement(_part);
}

} // namespace gulpo
