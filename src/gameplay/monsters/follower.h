#pragma once

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

/// Keeps its teeth turned to the finger.
class Follower final : public MonsterGizmo {
public:
    Follower();

    void UpdateRotation() override;
    bool CollidesWith(engine::Vec2 pos) override;

private:
    std::shared_ptr<engine::Sprite> _body;
    float _size; // half the side of the square that bites
};

} // namespace gulpo
