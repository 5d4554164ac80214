#pragma once

#include <memory>
#include <vector>

#include "gameplay/gizmos/gizmo.h"
#include "platform/scene/sprite.h"

namespace gulpo {

class Eyes;
class Shadow;

/// A gizmo that can be seen: it casts a shadow, may have eyes that follow the finger, and flickers when it bites.
class MonsterGizmo : public Gizmo {
public:
    /// Lent by `Core` for as long as the monster is in play.
    Shadow* shadow = nullptr;

    explicit MonsterGizmo(GizmoTypes gizmoType);

    /// Its world position when that was last refreshed.
    engine::Vec2 stagePos() const { return _stagePos; }
    void UpdateStagePos();

    void Reset() override;
    void Update() override;

    /// Starts the flicker, unless it is running.
    void Blink();

    /// The two phases of the flicker.
    void BlinkOn();
    void BlinkOff();

    virtual float GetShadowRotation() const { return globalRotation(); }

protected:
    /// Runs once every gizmo has moved.
    virtual void LateUpdate();

    void UpdateBlink();

    /// For a hit test to return through: starts the flicker when `hit` is true.
    bool BiteIf(bool hit);

    static bool IsInSquare(engine::Vec2 point, float halfSide);
    static bool IsInCircle(engine::Vec2 point, float radius);

    std::shared_ptr<Eyes> _eyes;

    /// What flickers besides the eyes.
    std::vector<engine::MeshNode*> _blinkers;

private:
    engine::Vec2 _stagePos;
    bool _blinking = false;
    float _blinkTime = 0; // what is left of the flicker
};

} // namespace gulpo
