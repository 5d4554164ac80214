#pragma once

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

/// A square monster whose horns and eyes stay upright while its body turns.
class Block final : public MonsterGizmo {
public:
    Block();

    bool CollidesWith(engine::Vec2 pos) override;

private:
    void LateUpdate() override;

    std::shared_ptr<engine::Sprite> _block;
    std::shared_ptr<engine::Container> _blockContainer;
    float _size; // half the side of the square that bites
};

} // namespace gulpo
