#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/container.h"
#include "ui/motion/gravity_sprite.h"

namespace gulpo {

/// Twenty stars fly from `origin` and fall off the screen. They are added to `parent`: behind its child `behind`, or on
/// top without one.
void BurstStars(engine::Container& parent, engine::Vec2 origin, const engine::Node* behind = nullptr);

/// The same with small diamonds, which start up to 50 points to either side.
void BurstDiamonds(engine::Container& parent, engine::Vec2 origin, int count, const engine::Node* behind = nullptr);

/// The speeds that a tossed sprite may get: whole numbers, up to but not including each maximum.
struct TossSpeeds {
    int maxX = 0; // to either side
    int minY = 0;
    int maxY = 0;
    int maxSpin = 0; // either way, in degrees per second
};

/// Throws a sprite from where it is.
void Toss(GravitySprite& sprite, const TossSpeeds& speeds);

/// Adds one sprite, such as a fragment, to `parent` and throws it at once.
std::shared_ptr<GravitySprite> Toss(engine::Container& parent, std::string_view elementName, engine::Vec2 origin,
                                    const TossSpeeds& speeds);

} // namespace gulpo
