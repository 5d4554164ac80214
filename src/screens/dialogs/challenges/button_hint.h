#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"
#include "ui/motion/wobble.h"

namespace gulpo {

/// A hand that taps, over and over.
class SmallHand final : public engine::Container {
public:
    SmallHand();

private:
    void Update();

    std::shared_ptr<engine::Sprite> _hand;
    float _progress = 0;
};

/// Shows the player what to tap next: the button waggles, and after a while a hand points at it.
class ButtonHint final : public engine::Container {
public:
    ButtonHint();

    /// In place of any earlier button, which must still exist. `headStart` is in seconds.
    void PointAt(engine::Node& button, float headStart = 0);
    void Stop();

private:
    void Update();
    void ShowHand();

    engine::Node* _waggleButton = nullptr;
    AttentionWobble _waggle;
    std::shared_ptr<SmallHand> _smallHand;
};

} // namespace gulpo
