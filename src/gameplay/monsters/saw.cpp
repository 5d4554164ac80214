/*
 * Spins a ring of teeth at a steady rate while the body and the eyes are turned back by the
 * gizmo's own angle. The hit test is a circle around the body, and the shadow adds the teeth's
 * angle to the gizmo's.
 */
#include "gameplay/monsters/saw.h"

#include "gameplay/core.h"
#include "gameplay/monsters/eyes.h"

namespace gulpo {
namespace {

constexpr float TEETH_DEGREES_PER_SECOND = 250;

} // namespace

Saw::Saw()
    : MonsterGizmo(GizmoTypes::Saw),
      _teeth(Add<engine::Sprite>("Monsters/Saw_Teeth")),
      _saw(Add<engine::Sprite>("Monsters/Saw_Body")),
      _radius(0.45f * _teeth->textureRect().width) {
    _eyes = Add<Eyes>(EyeElements::Of("Monsters/Saw"), engine::Vec2(4, 2.7f));
    _blinkers = {_teeth.get(), _saw.get()};
}

bool Saw::CollidesWith(engine::Vec2 pos) {
    return BiteIf(IsInCircle(_saw->StageToLocal(pos), _radius));
}

float Saw::GetShadowRotation() const {
    return MonsterGizmo::GetShadowRotation() + _teeth->rotation();
}

void Saw::LateUpdate() {
    MonsterGizmo::LateUpdate();
    const float upright = -CalcRotation();
    _eyes->SetRotation(upright);
    _saw->SetRotation(upright);
    // A monster time of 0.02 seconds turns the teeth by 5 degrees.
    _teeth->SetRotation(_teeth->rotation() + Core::monsterTime * TEETH_DEGREES_PER_SECOND);
}

} // namespace gulpo
