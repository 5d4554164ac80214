/*
 * Turns a blade with the gizmo while its base and eyes are turned back by the same angle in each
 * late update, so that they stay upright. Touches are tested in the blade's own space, so the area
 * that bites turns along.
 */
#include "gameplay/monsters/blade.h"

#include "gameplay/monsters/eyes.h"
#include "gameplay/monsters/shadow.h"

namespace gulpo {

Blade::Blade()
    : MonsterGizmo(GizmoTypes::Blade),
      _blade(Add<engine::Sprite>("Monsters/Blade")),
      _base(Add<engine::Sprite>("Monsters/Blade_Base")),
      _radius(0.25f * _base->textureRect().width) {
    _blade->SetAnchorX(0);
    _eyes = Add<Eyes>(EyeElements::Of("Monsters/Blade"), engine::Vec2(4.5f, 2.5f));
    _blinkers = {_blade.get(), _base.get()};
}

void Blade::HideBase() {
    // Reset shows the base and the eyes again, so this has to follow a Reset, not precede it.
    _base->SetVisible(false);
    _eyes->SetAlpha(0);
    if (shadow) {
        shadow->HidePrimaryShadow();
    }
}

void Blade::Reset() {
    MonsterGizmo::Reset();
    _base->SetVisible(true);
    _eyes->SetAlpha(1);
}

bool Blade::CollidesWith(engine::Vec2 pos) {
    const engine::Vec2 local = _blade->StageToLocal(pos);
    // Either shape is enough: the blade's rectangle or the circle around the origin of its space.
    return BiteIf(_blade->textureRect().Contains(local) || IsInCircle(local, _radius));
}

void Blade::LateUpdate() {
    MonsterGizmo::LateUpdate();
    if (_base->isVisible()) {
        const float upright = -CalcRotation();
        _eyes->SetRotation(upright);
        _base->SetRotation(upright);
    }
}

} // namespace gulpo
