/*
 * Turns a toothed body to the finger and lengthens it while the finger is near. CollidesWith notes
 * whether the finger is in reach, Update moves the animation offset toward 1 or 0 accordingly, and
 * ShowStretch lays out every part from that offset. The height set there feeds back into the hit
 * box and the shadow. Without calls to CollidesWith the note goes stale, and the stretcher keeps
 * its last choice.
 */
#include "gameplay/monsters/stretch.h"

#include <cmath>

#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/eyes.h"
#include "platform/math/smooth_damp.h"
#include "platform/runtime/time.h"

namespace gulpo {
namespace {

constexpr float MOUTH_Y = -8;

} // namespace

Stretch::Stretch() : MonsterGizmo(GizmoTypes::Stretch) {
    const auto toothTop = Add<engine::Sprite>("Monsters/Stretch_Tooth_Top");
    _toothBottom = Add<engine::Sprite>("Monsters/Stretch_Tooth_Bottom");
    for (auto& row : _teeth) {
        row = Add<engine::Sprite>("Monsters/Stretch_Teeth");
    }

    const engine::AtlasElement& body = engine::GetElement("Monsters/Stretch_Body");
    _body = Add<engine::SliceSprite>(body, body.sourceSize.x, body.sourceSize.y, engine::Insets{0, 20, 0, 20});
    _radius = RADIUS_IN_WIDTHS * body.sourceSize.x;
    _heightNormal = body.sourceSize.y;

    _eyes = Add<Eyes>(EyeElements::Of("Monsters/Stretch"), engine::Vec2(4, 2.7f));
    _eyes->SetY(5);
    _mouth = Add<engine::Sprite>("Monsters/Stretch_Mouth");
    _mouth->SetY(MOUTH_Y);
    _mouthOpen = Add<engine::Sprite>("Monsters/Stretch_Mouth_Open");

    _blinkers = {_body.get(), toothTop.get(), _toothBottom.get(), _mouth.get()};
    for (const auto& row : _teeth) {
        _blinkers.push_back(row.get());
    }
    ShowStretch();
}

void Stretch::Reset() {
    _playerInReach = false;

    // Or a run would depend on what its stretchers did in earlier ones.
    _rotationSpeed = 0;
    _rotationAcceleration = 0;
    MonsterGizmo::Reset();
}

bool Stretch::CollidesWith(engine::Vec2 pos) {
    const engine::Vec2 local = StageToLocal(pos);
    // The reach is 12 radii of 0.45 widths, or 5.4 times the width of the body's picture. It is
    // noted whether or not the bite hits.
    _playerInReach = IsInCircle(local, REACH_IN_RADII * _radius);

    engine::Rect bite = _body->textureRect();
    bite.width *= 1.25f;
    bite.height = _body->height() + 20;
    return BiteIf(bite.Contains(local));
}

void Stretch::UpdateRotation() {
    // It stretches along its downward axis.
    const float trackRotation = parent ? parent->rotation() : 0;
    // The track's turn is taken out because this rotation is relative to the parent.
    const float wanted = QVMath::NormaliseDegrees(AngleOf(LocalToStage({}) - Core::touchPos) - trackRotation + 90);
    const float error = wanted - QVMath::NormaliseDegrees(rotation());
    if (std::abs(error) < 1) {
        SetRotation(wanted);
        return;
    }

    // Takes the shorter way round: an error of 200 becomes 160 degrees anticlockwise, and one of
    // -200 becomes 160 degrees clockwise.
    const bool anticlockwiseIsShorter = error > 180 || (error < 0 && error > -180);
    const float speed = _animationOffset > 0 ? TURN_SPEED_STRETCHED : TURN_SPEED_AT_REST;
    // The speed is smoothed on the engine's clock but applied on monster time, so when monster
    // time stands still the speed still settles while the angle holds.
    _rotationSpeed = engine::SmoothDamp(_rotationSpeed, anticlockwiseIsShorter ? -speed : speed, _rotationAcceleration,
                                        TURN_SMOOTH_TIME, engine::NO_SPEED_LIMIT, engine::Time::deltaTime());
    SetRotation(rotation() + _rotationSpeed * Core::monsterTime);
}

void Stretch::Update() {
    UpdateBlink(); // once more than other monsters: it flickers twice as fast
    MonsterGizmo::Update();

    // Stretching fully takes a quarter of a second of monster time, and relaxing takes half a
    // second.
    _animationOffset = _playerInReach ? QVMath::Merge(_animationOffset, 1, STRETCH_SPEED * Core::monsterTime)
                                      : QVMath::Merge(_animationOffset, 0, RELAX_SPEED * Core::monsterTime);
    ShowStretch();
}

void Stretch::ShowStretch() {
    const float eased = QVMath::EaseInOutSine(_animationOffset);
    const float height = QVMath::Lerp(_heightNormal, FULL_STRETCH * _heightNormal, eased);
    const float extension = height - _heightNormal;

    // The top of the body stays where it is.
    _body->SetHeight(height);
    // With 100 at rest and 300 stretched, the anchor is 250 / 300, which leaves 50 above the
    // origin, as at rest.
    _body->SetAnchorY((height - _heightNormal / 2) / height);
    _toothBottom->SetY(-extension);

    _mouthOpen->SetScaleY(eased);
    _mouthOpen->SetY(MOUTH_Y - _mouthOpen->height() / 2);
    // The closed mouth is gone after the first fifth of the stretch; at an offset of 0.1 it is
    // half transparent.
    _mouth->SetAlpha(1 - 5 * _animationOffset);

    for (std::size_t i = 1; i < _teeth.size(); ++i) {
        // Spreads the rows evenly: an extension of 60 puts them at -20, -40 and -60. Row 0 never
        // moves.
        _teeth[i]->SetY(-extension * static_cast<float>(i) / static_cast<float>(_teeth.size() - 1));
        _teeth[i]->SetAlpha(_animationOffset > 0 ? 1 : 0);
    }
}

} // namespace gulpo
