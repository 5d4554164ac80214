#pragma once

#include <array>

#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

enum class DropStates { Idle, Waking, Dropping };

/// Hangs asleep on its track and falls on a finger that passes beneath it.
class Dropper final : public MonsterGizmo {
public:
    // How it wakes and falls, which the search for a challenge's route foresees as well.
    static constexpr float WAKE_CLEARANCE = 40; // a finger that is less far below it does not wake it
    static constexpr float WAKE_SECONDS = 0.15f;
    static constexpr float WAKE_SHAKE = 3;
    static constexpr float HOP_SPEED = 200;
    static constexpr float GRAVITY = 1000;

    Dropper();

    DropStates dropState() const { return _dropState; }

    void Reset() override;
    void Update() override;
    bool CollidesWith(engine::Vec2 pos) override;

private:
    void LateUpdate() override;

    /// Also true for a finger that crossed under it between two frames.
    bool IsFingerBeneath() const;

    void WakeUp();
    void UpdateWaking();
    void UpdateDropping();
    void UpdateZzzs();
    void ShowAwake(bool awake);

    std::shared_ptr<engine::Sprite> _body;
    std::shared_ptr<engine::Sprite> _eyesClosed;
    std::array<std::shared_ptr<engine::Sprite>, 3> _zzzs;
    float _size; // half the side of the square that bites

    float _zzzsProgress = 0;
    DropStates _dropState = DropStates::Idle;
    float _progress = 0;     // seconds spent waking
    float _dropVelocity = 0; // world units per second, downward
};

} // namespace gulpo
