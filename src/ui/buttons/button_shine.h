#pragma once

#include <cstddef>
#include <memory>

#include "ui/buttons/qv_button.h"

namespace gulpo {

/// A gleam that sweeps over a button every second or two.
class ButtonShineAnimation final : public engine::Sprite {
public:
    ButtonShineAnimation();

private:
    void UpdateAnimation();

    std::size_t _currentFrame = 0;
    float _timer = 0; // until the next frame
    float _delay = 0; // until the next sweep
};

/// A button that can gleam to draw the player's eye.
class ButtonShine : public QVButton {
public:
    using QVButton::QVButton;

    void SetDoShine(bool doShine);

private:
    std::shared_ptr<ButtonShineAnimation> _buttonShine;
};

} // namespace gulpo
