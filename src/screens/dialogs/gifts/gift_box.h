#pragma once

#include <memory>

#include "ui/layout/f_spacer.h"
#include "ui/motion/eye_blink.h"
#include "ui/motion/gravity_sprite.h"

namespace gulpo {

/// A wrapped box with blinking eyes, which rattles, swells and flies apart.
class GiftBox final : public FSpacer {
public:
    GiftBox();

    /// Takes the present position as the one to rattle around.
    void StartShaking() { _shakeBase = position(); }

    /// One frame of rattling; the box swells as `progress` runs from 0 to 1.
    void Shake(float progress);

    /// The lid flies off and the front falls away.
    void Burst();

private:
    void PlaceEyes();

    std::shared_ptr<GravitySprite> _boxLid;
    std::shared_ptr<GravitySprite> _box;
    std::shared_ptr<engine::Sprite> _eyes;
    EyeBlink _blink;
    engine::Vec2 _shakeBase{0};
};

} // namespace gulpo
