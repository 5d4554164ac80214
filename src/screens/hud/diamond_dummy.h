#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

class Trail;

/// The copy of a collected diamond. It recoils from the finger and swoops to the counter, on the game's clock.
class DiamondDummy final : public engine::Container {
public:
    /// That of the counter's icon, to which the copy shrinks.
    static constexpr float COUNTER_SCALE = 0.35f;

    DiamondDummy();

    /// Starts a flight from that point of the game stage.
    void Reset(float startX, float startY, float startRotation);

    /// It has arrived, and its trail has caught up with it.
    bool IsDone() const;

    /// Leaves the stage and gives the trail back.
    void Retire();

private:
    void Update();
    void Fly(float time);
    void Turn(float rotation);

    std::shared_ptr<engine::Sprite> _shadow;
    std::shared_ptr<engine::Sprite> _diamond;
    std::shared_ptr<engine::Sprite> _flash;
    std::shared_ptr<Trail> _trail; // null at low quality

    engine::Vec2 _start{0, 0}; // drifts, which bends the flight
    engine::Vec2 _velocity{0, 0};
    float _rotationSpeed = 0;
    float _delay = 0;
    float _progress = 0;
    float _doneTime = 0; // seconds since it arrived
};

} // namespace gulpo
