#pragma once

#include <array>

#include "gameplay/monsters/monster_gizmo.h"
#include "platform/scene/slice_sprite.h"

namespace gulpo {

/// Turns to the finger, and stretches out after it once it comes within reach. How far it is stretched, from 0 to 1,
/// is its animation offset.
class Stretch final : public MonsterGizmo {
public:
    // How it reaches and turns, which the search for a challenge's route foresees as well.
    static constexpr float RADIUS_IN_WIDTHS = 0.45f; // of its body's picture
    static constexpr float REACH_IN_RADII = 12;
    static constexpr float FULL_STRETCH = 3;  // times the body's height at rest
    static constexpr float STRETCH_SPEED = 4; // fractions of the full stretch per second
    static constexpr float RELAX_SPEED = 2;
    static constexpr float TURN_SPEED_STRETCHED = 170; // degrees per second
    static constexpr float TURN_SPEED_AT_REST = 2 * TURN_SPEED_STRETCHED;
    static constexpr float TURN_SMOOTH_TIME = 0.1f;

    Stretch();

    float anchorBodyY() const { return _body->anchorY(); }
    float bodyHeight() const { return _body->height(); }

    void Reset() override;
    void Update() override;
    void UpdateRotation() override;

    /// Also notes whether the finger is within reach.
    bool CollidesWith(engine::Vec2 pos) override;

private:
    void ShowStretch();

    std::shared_ptr<engine::Sprite> _toothBottom;
    std::array<std::shared_ptr<engine::Sprite>, 4> _teeth;
    std::shared_ptr<engine::SliceSprite> _body;
    std::shared_ptr<engine::Sprite> _mouth;
    std::shared_ptr<engine::Sprite> _mouthOpen;
    float _radius = 0;
    float _heightNormal = 0;

    bool _playerInReach = false;
    float _rotationSpeed = 0;        // degrees per second
    float _rotationAcceleration = 0; // the state of its smoothing
};

} // namespace gulpo
