#include "platform/scene/radial_wipe_sprite.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

/// Where a ray from the centre of the unit square leaves it; the angle is in degrees clockwise from the top.
Vec2 RimPoint(float angle) {
    const Vec2 direction(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float NextCornerAngle(float angle) {
    return (std::floor((angle - 45) / 90) + 1) * 90 + 45;
}

} // namespace

RadialWipeSprite::RadialWipeSprite(std::string_view elementName, Direction direction, float baseAngle, float percentage)
    : Sprite(elementName), _direction(direction), _baseAngle(baseAngle) {
    SetPercentage(percentage);
}

void RadialWipeSprite::Draw(const Canvas& canvas) {
    const auto vertex = [this, rect = trimmedRect()](Vec2 fraction) {
        return MeshVertex{rect.PointAt(fraction), element().uvRect.PointAt(fraction), color()};
    };
    const float sweep = _percentage * 360;
    float angle = _direction == Direction::Clockwise ? _baseAngle : _baseAngle - sweep;
    const float end = angle + sweep;

    // A fan with one triangle for each side of the picture that the sector reaches.
    while (angle < end) {
        const float next = std::min(NextCornerAngle(angle), end);
        canvas.DrawTriangle(*element().texture, shader(),
                            {vertex({0.5f, 0.5f}), vertex(RimPoint(angle)), vertex(RimPoint(next))});
        angle = next;
    }
}

} // namespace engine
