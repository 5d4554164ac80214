#pragma once

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

/// An upright face in a spinning ring of teeth.
class Saw final : public MonsterGizmo {
public:
    Saw();

    bool CollidesWith(engine::Vec2 pos) override;
    float GetShadowRotation() const override;

private:
    void LateUpdate() override;

    std::shared_ptr<engine::Sprite> _teeth;
    std::shared_ptr<engine::Sprite> _saw;
    float _radius;
};

} // namespace gulpo
