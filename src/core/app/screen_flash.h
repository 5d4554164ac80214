#pragma once

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

/// A colour over the whole screen that fades in a moment. It is on its stage only while it does.
class ScreenFlash final : public engine::Sprite {
public:
    ScreenFlash();

    /// It lasts 1 / `speed` seconds. Does nothing while a flash runs.
    void Start(engine::Container& stage, const engine::Color& color, float speed);

    void Update(float time);

private:
    bool _flashing = false;
    float _progress = 0;
    float _speed = 0;
};

} // namespace gulpo
