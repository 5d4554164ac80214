#pragma once

#include "core/utility/object_pool.h"
#include "gameplay/monsters/monster_gizmo.h"

namespace gulpo {

class FDrawingSprite;

enum class GrowStates { Idle, Growing, Shrinking, Pause };

class Tooth final : public engine::Sprite {
public:
    /// How far behind the grower it sits, as a fraction of the track.
    float offset = 0;

    /// The side of the tail that it sticks out on.
    bool left = false;

    Tooth() : Sprite("Monsters/Tooth") {}
};

/// Creeps from the end of a polygon track to its start, drawing out a toothed tail. A touch from behind sends it back.
class Grower final : public MonsterGizmo {
public:
    /// The offset at which it is drawn in as far as it goes.
    static constexpr float RETRACTED_OFFSET = 0.9f;

    Grower();

    GrowStates growState() const { return _growState; }

    /// Call it once the grower has its track and its offset.
    void InitState();

    void Reset() override;
    void Update() override;
    bool CollidesWith(engine::Vec2 pos) override;

private:
    void EnterState(GrowStates state, float velocity);
    void RegrowTeeth();
    void Creep(float time);
    void DrawTail();
    void PositionTeeth();

    std::shared_ptr<FDrawingSprite> _tail;
    std::shared_ptr<engine::Container> _toothContainer;
    std::shared_ptr<engine::Sprite> _body;
    ObjectPool<Tooth> _teeth;
    float _radius = 0;
    float _tailThickness = 0;

    GrowStates _growState = GrowStates::Idle;
    float _velocity = 0; // offsets per second; during a pause, the seconds that are left of it
};

} // namespace gulpo
