/*
 * Runs one flash at a time: `Start` resets the progress and puts the sprite on a stage, and
 * `Update` fades it and takes it off again.
 */
#include "core/app/screen_flash.h"

#include <algorithm>

#include "core/math/qv_math.h"
#include "platform/device/screen.h"

namespace gulpo {

namespace {

/// How much of its alpha a flash has lost when it goes.
constexpr float FADE = 0.9f;

} // namespace

ScreenFlash::ScreenFlash() : Sprite("Blank") {
    SetAlpha(0.75f);
    SetSize(engine::Screen::width(), engine::Screen::height());
}

void ScreenFlash::Start(engine::Container& stage, const engine::Color& color, float speed) {
    if (_flashing) {
        return;
    }
    _flashing = true;
    _progress = 0;
    _speed = speed;
    SetColor(color);
    stage.AddChild(*this);
}

void ScreenFlash::Update(float time) {
    if (!_flashing) {
        return;
    }
    _progress = std::clamp(_progress + time * _speed, 0.0f, 1.0f);
    // The cubic curve keeps the flash bright at first: alpha is still 0.8875 halfway, then drops
    // to 0.1 at the end.
    SetAlpha(1 - QVMath::EaseInCubic(_progress) * FADE);
    if (_progress >= 1) {
        _flashing = false;
        RemoveFromContainer();
    }
}

} // namespace gulpo
