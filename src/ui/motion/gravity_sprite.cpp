/*
 * Stores a throw in Move and carries it out in a per-frame update: first the delay, then gravity
 * and spin, until the sprite is far enough below the screen to be removed.
 */
#include "ui/motion/gravity_sprite.h"

#include "gameplay/core.h"
#include "platform/device/screen.h"

namespace gulpo {

GravitySprite::GravitySprite(std::string_view elementName) : Sprite(elementName) {
    ListenForUpdate(&GravitySprite::Update);
}

void GravitySprite::Move(float xSpeed, float ySpeed, float rotationSpeed, float delay) {
    _xSpeed = xSpeed;
    _ySpeed = ySpeed;
    _rotationSpeed = rotationSpeed;
    _moveDelay = delay;
    _moving = true;
}

void GravitySprite::Update() {
    if (!_moving) {
        return;
    }
    if (_moveDelay > 0) {
        _moveDelay -= Core::time;
    } else {
        _ySpeed -= gravity * Core::time;
        SetPosition(position() + engine::Vec2(_xSpeed, _ySpeed) * Core::time);
        SetRotation(rotation() + _rotationSpeed * Core::time);
    }
    // Kept as the last step, because the container may hold the last reference to this sprite.
    if (y() < -engine::Screen::halfHeight() - height()) {
        RemoveFromContainer();
    }
}

} // namespace gulpo
