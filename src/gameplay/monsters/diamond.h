/*
 * Declares a collectable that shares the monsters' collision call but answers it by collecting
 * itself, with separate timers for each of its visual effects.
 */
#pragma once

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

// Done lasts from being collected until the next Reset.
enum class DiamondStates { Idle, Done };

/// Never bites: a finger that touches it hands it to the diamond counter.
class Diamond final : public MonsterGizmo {
public:
    Diamond();

    DiamondStates diamondState() const { return _diamondState; }

    void Reset() override;
    void Update() override;
    bool CollidesWith(engine::Vec2 pos) override;
    // The waggle turns only the picture, not the gizmo, so the shadow needs the picture's own
    // angle.
    float GetShadowRotation() const override { return _diamond->rotation(); }

private:
    void Collect();
    void StartSparkle();
    void UpdateSparkle(float time);
    void UpdateWaggle(float time);
    void UpdateShine(float time);

    std::shared_ptr<engine::Sprite> _diamond;
    std::shared_ptr<engine::Sprite> _shine;
    std::shared_ptr<engine::Sprite> _sparkle;
    float _radius;
    DiamondStates _diamondState = DiamondStates::Idle;

    bool _sparkling = false;
    // From 0 to 1; it means something only while _sparkling is set.
    float _sparkleProgress = 0;
    float _sparkleRotationSpeed = 0;
    float _sparkleSize = 0;

    bool _shining = false;
    float _shineProgress = 0;
    // Seconds until the next shine. It starts at 0, so the first update with any time in it begins
    // one.
    float _shineTimer = 0;

    float _waggleProgress = 0;
};

} // namespace gulpo
