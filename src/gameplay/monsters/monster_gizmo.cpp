/*
 * Gives monsters their shared hit shapes, the flicker after a bite and a gaze that follows the
 * finger. A subclass tests a touch in its collision method and passes the result through BiteIf,
 * which starts the flicker. Updates then switch shaders on the listed parts and the eyes until the
 * time is up.
 */
#include "gameplay/monsters/monster_gizmo.h"

#include <cmath>

#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "gameplay/monsters/eyes.h"
#include "platform/device/screen.h"

namespace gulpo {
namespace {

constexpr float FLICKER_SECONDS = 0.75f;
constexpr float FLICKER_RADIANS_PER_SECOND = 70;

} // namespace

MonsterGizmo::MonsterGizmo(GizmoTypes gizmoType) : Gizmo(gizmoType) {
    // LateUpdate is virtual, so this one registration also reaches the overrides.
    ListenForLateUpdate(&MonsterGizmo::LateUpdate);
}

void MonsterGizmo::Reset() {
    _blinking = false;
    BlinkOff();

    // Out of sight and out of reach until its first update has placed it.
    SetX(-100 * engine::Screen::width());
    // The stored stage position changes only in updates, so it has to be moved away by hand.
    _stagePos.x = x();
    Gizmo::Reset();
}

void MonsterGizmo::Update() {
    UpdateBlink();
    Gizmo::Update();
    // Follows the move, so the stage position is that of this frame.
    UpdateStagePos();
}

void MonsterGizmo::UpdateStagePos() {
    // Off the stage the last known position is kept.
    if (isOnStage()) {
        _stagePos = container()->LocalToStage(position());
    }
}

void MonsterGizmo::LateUpdate() {
    if (_eyes) {
        _eyes->LookAt(Core::touchPos.x, Core::touchPos.y);
    }
}

bool MonsterGizmo::IsInSquare(engine::Vec2 point, float halfSide) {
    return std::abs(point.x) < halfSide && std::abs(point.y) < halfSide;
}

bool MonsterGizmo::IsInCircle(engine::Vec2 point, float radius) {
    // Comparing squares avoids a root. A point exactly on the edge is outside, as with the square.
    return SquaredLength(point) < radius * radius;
}

bool MonsterGizmo::BiteIf(bool hit) {
    if (hit) {
        Blink();
    }
    return hit;
}

void MonsterGizmo::Blink() {
    // A bite during a flicker does not prolong it.
    if (!_blinking) {
        _blinking = true;
        _blinkTime = FLICKER_SECONDS;
    }
}

void MonsterGizmo::UpdateBlink() {
    // Monsters without eyes never flicker.
    if (!_eyes || !_blinking) {
        return;
    }

    // On the frame clock, since the bite that starts it brings gameplay time to a halt.
    _blinkTime -= Core::time;
    _blinking = _blinkTime > 0;
    // The sine repeats about every 0.09 seconds, which makes some eight flashes, each lit for a
    // little under half its time. The frame that ends the flicker goes to the other branch, so the
    // normal shader is back.
    if (_blinking && std::sin(_blinkTime * FLICKER_RADIANS_PER_SECOND) > 0.25f) {
        BlinkOn();
    } else {
        BlinkOff();
    }
}

void MonsterGizmo::BlinkOn() {
    for (engine::MeshNode* blinker : _blinkers) {
        blinker->SetShader(engine::Shader::SolidColored);
    }
    if (_eyes) {
        _eyes->BlinkOn();
    }
}

void MonsterGizmo::BlinkOff() {
    for (engine::MeshNode* blinker : _blinkers) {
        blinker->SetShader(engine::Shader::Basic);
    }
    if (_eyes) {
        _eyes->BlinkOff();
    }
}

} // namespace gulpo
