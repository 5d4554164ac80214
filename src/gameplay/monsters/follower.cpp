/*
 * Turns its whole body by the direction to the finger instead of an angle of its own, and bites
 * with a square that turns along.
 */
#include "gameplay/monsters/follower.h"

#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "gameplay/monsters/eyes.h"

namespace gulpo {

Follower::Follower()
    : MonsterGizmo(GizmoTypes::Follower),
      _body(Add<engine::Sprite>("Monsters/Follower")),
      _size(0.4f * _body->textureRect().width) {
    _eyes = Add<Eyes>(EyeElements::Of("Monsters/Follower"), engine::Vec2(5, 3));
    _eyes->SetY(9);
    Add<engine::Sprite>("Monsters/Follower_Teeth");
    _blinkers = {_body.get()};
}

void Follower::UpdateRotation() {
    // The vector points from the finger to the monster. For a finger straight below it points up,
    // which the 90 degrees turn into no rotation at all.
    SetRotation(AngleOf(LocalToStage({}) - Core::touchPos) + 90);
}

bool Follower::CollidesWith(engine::Vec2 pos) {
    return BiteIf(IsInSquare(_body->StageToLocal(pos), _size));
}

} // namespace gulpo
