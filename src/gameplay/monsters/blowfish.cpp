/*
 * Runs a repeating breath that sets both the look and the bite of a monster. Each update advances
 * a phase, maps it to a progress between big (0) and small (1), and derives the sizes, the fade
 * and the biting radius from that. The late update then turns the parts back upright.
 */
#include "gameplay/monsters/blowfish.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "gameplay/core.h"
#include "gameplay/monsters/eyes.h"

namespace gulpo {
namespace {

/// A breath: shrinking for a fifth of it, small until halfway, swelling for a fifth, and big for the rest.
float OpenProgressAt(float phase) {
    // Phase 0.1 gives 0.5, half shrunk.
    if (phase < 0.2f) {
        return phase * 5;
    }
    if (phase < 0.5f) {
        return 1;
    }
    // Swelling mirrors the shrinking: phase 0.6 gives 1 - 0.1 * 5 = 0.5, and 0.7 gives 0.
    return phase < 0.7f ? 1 - (phase - 0.5f) * 5 : 0;
}

} // namespace

Blowfish::Blowfish()
    : MonsterGizmo(GizmoTypes::Blowfish),
      _teethBig(Add<engine::Sprite>("Monsters/Blowfish_Teeth_Big")),
      _teethSmall(Add<engine::Sprite>("Monsters/Blowfish_Teeth_Small")),
      _bodySmall(Add<engine::Sprite>("Monsters/Blowfish_Body_Small")),
      _bodyBig(Add<engine::Sprite>("Monsters/Blowfish_Body_Big")),
      _smallSize(_bodySmall->textureRect().size()),
      _bigSize(_bodyBig->textureRect().size()),
      _radius(0.45f * _teethBig->textureRect().width) {
    _eyes = Add<Eyes>(EyeElements::Of("Monsters/Blowfish"), engine::Vec2(4, 2.7f));
    _blinkers = {_teethSmall.get(), _bodySmall.get(), _teethBig.get(), _bodyBig.get()};
}

void Blowfish::Update() {
    // The flicker's timer runs down twice per frame, so it also lasts half as long.
    UpdateBlink(); // once more than other monsters: it flickers twice as fast
    MonsterGizmo::Update();

    _animationOffset += Core::monsterTime * _animationVelocity;
    // Keeps the fraction as the phase: an offset of 3.25 gives 0.25, which is a progress of 1.
    _openProgress = OpenProgressAt(_animationOffset - std::trunc(_animationOffset));
    // The bite does not follow the drawn size smoothly: it switches between two radii when the
    // progress crosses 0.5.
    _radius = _openProgress > 0.5f ? 0.75f * _smallSize.x : 0.65f * _bigSize.x;
    ShowBreath();
}

void Blowfish::ShowBreath() {
    const float small = QVMath::EaseInBack(_openProgress);
    const engine::Vec2 size = _bigSize + (_smallSize - _bigSize) * small;
    _eyes->SetScale(QVMath::Lerp(2, 0.7f, small));
    _bodySmall->SetSize(size.x, size.y);
    _bodyBig->SetSize(size.x, size.y);
    _teethBig->SetScale(QVMath::Lerp(1, 0.22f, small));
    // Both bodies have the same size at any moment, so fading the big one alone is enough to
    // change from one picture to the other.
    _bodyBig->SetAlpha(QVMath::Lerp_clamp_ease(1, 0, _openProgress, EaseMethods::easeMethodInQuint));
}

bool Blowfish::CollidesWith(engine::Vec2 pos) {
    return BiteIf(IsInCircle(StageToLocal(pos), _radius));
}

void Blowfish::LateUpdate() {
    MonsterGizmo::LateUpdate();
    const float upright = -CalcRotation();
    for (const auto& part : children()) {
        part->SetRotation(upright);
    }
}

} // namespace gulpo
