/*
 * Drop is reused: Reset places it, Update swells it in and then lets it fall, and once it is below
 * the screen it marks itself obsolete. DropLick leaves its flight to GravitySprite and only turns
 * the sprite.
 */
#include "screens/mascot/drool.h"

#include <algorithm>
#include <cmath>

#include "core/math/qv_math.h"
#include "platform/device/screen.h"

namespace gulpo {
namespace {

constexpr std::string_view ELEMENT = "Menu_Monsters/Drop";
constexpr float GRAVITY = 1000;
constexpr float SWELLS_PER_SECOND = 5;

} // namespace

Drop::Drop(float size) : Sprite(ELEMENT), _size(size) {
    SetAnchorY(1);
    SetAlpha(0);
}

void Drop::Reset(float x, float y) {
    SetPosition(x, y);
    SetScale(0);
    SetAlpha(0);
    _progress = 0;
    _velocity = 0;
    obsolete = false;
}

void Drop::Update(float time) {
    if (obsolete) {
        return;
    }
    // Swelling takes 0.2 seconds, during which the drop hangs still.
    if (_progress < 1) {
        _progress = std::min(1.0f, _progress + SWELLS_PER_SECOND * time);
        SetScale(_progress * _size);
        SetAlpha(_progress);
    } else {
        _velocity -= GRAVITY * time;
        SetY(y() + _velocity * time);
        obsolete = y() + height() / 2 < -engine::Screen::halfHeight();
    }
}

DropLick::DropLick() : GravitySprite(ELEMENT) {
    gravity = GRAVITY;
}

void DropLick::Update() {
    GravitySprite::Update();
    // Falling straight down gives atan2 = 90 degrees, hence a rotation of 0. Flying right gives 0
    // - 90 = -90.
    SetRotation(QVMath::RadiansToDegrees(std::atan2(-ySpeed(), xSpeed())) - 90);
}

} // namespace gulpo
