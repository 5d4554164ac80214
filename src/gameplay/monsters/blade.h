#pragma once

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

/// A long blade that turns around an upright face.
class Blade final : public MonsterGizmo {
public:
    Blade();

    /// Leaves the bare blade, for one of several that share a base. It bites as before.
    void HideBase();

    void Reset() override;
    bool CollidesWith(engine::Vec2 pos) override;

private:
    void LateUpdate() override;

    std::shared_ptr<engine::Sprite> _blade;
    std::shared_ptr<engine::Sprite> _base;
    float _radius; // of the part of the base that bites
};

} // namespace gulpo
