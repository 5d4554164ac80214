#pragma once

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

/// Swells and shrinks on a phase of its own, and bites as far as it reaches at the time.
class Blowfish final : public MonsterGizmo {
public:
    Blowfish();

    /// How far it has made way: 0 while it is big, 1 while it is small.
    float openProgress() const { return _openProgress; }
    float bigBodyScale() const { return _bodyBig->scale(); }

    void Update() override;
    bool CollidesWith(engine::Vec2 pos) override;

private:
    void LateUpdate() override;
    void ShowBreath();

    std::shared_ptr<engine::Sprite> _teethBig;
    std::shared_ptr<engine::Sprite> _teethSmall;
    std::shared_ptr<engine::Sprite> _bodySmall;
    std::shared_ptr<engine::Sprite> _bodyBig;
    engine::Vec2 _smallSize;
    engine::Vec2 _bigSize;
    float _radius;
    float _openProgress = 0;
};

} // namespace gulpo
