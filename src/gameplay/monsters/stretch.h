#pragma once

#include <array>

#include "gameplay/monsters/monster_gizmo.h"
#include "platform/scene/slice_sprite.h"

namespace gulpo {

/// Turns to the finger, and stretches out after it once it comes within reach. How far it is stretched, from 0 to 1,
/// is its animation offset.
class Stretch final : public MonsterGizmo {
public:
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
