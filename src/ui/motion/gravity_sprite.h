#pragma once

#include <string_view>

#include "platform/scene/sprite.h"

namespace gulpo {

/// A sprite that can be thrown. It then falls, and removes itself below the screen, on which its container is taken to
/// be centred.
class GravitySprite : public engine::Sprite {
public:
    /// Downward, in units per second squared.
    float gravity = 500;

    explicit GravitySprite(std::string_view elementName);

    /// Throws the sprite after `delay` seconds. The spin is in degrees per second.
    void Move(float xSpeed, float ySpeed, float rotationSpeed, float delay);

    float xSpeed() const { return _xSpeed; }
    float ySpeed() const { return _ySpeed; }

protected:
    /// Runs every frame on a stage.
    virtual void Update();

private:
    float _xSpeed = 0;
    float _ySpeed = 0;
    float _rotationSpeed = 0;
    float _moveDelay = 0;
    bool _moving = false;
};

} // namespace gulpo
