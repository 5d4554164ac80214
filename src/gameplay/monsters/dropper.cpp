/*
 * Runs a monster through three states: asleep on its track, shaking as it wakes, and falling
 * freely. Its update replaces the base one, because the track sets its position only until it
 * drops. A finger beneath it starts the waking, a short timer starts the fall, and only Reset
 * leads back to sleep. The letters over its head rise on a clock of their own in every state.
 */
#include "gameplay/monsters/dropper.h"

#include <cmath>

#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/eyes.h"

namespace gulpo {
namespace {

/// The distance from which its waking sounds no softer.
constexpr float EARSHOT = 300;

} // namespace

Dropper::Dropper()
    : MonsterGizmo(GizmoTypes::Dropper),
      _body(Add<engine::Sprite>("Monsters/Dropper")),
      _size(0.4f * _body->textureRect().width) {
    _eyes = Add<Eyes>(EyeElements::Of("Monsters/Dropper"), engine::Vec2(2.3f, 2.1f));
    _eyes->SetY(8);
    _eyes->SetScale(0.8f);
    _eyesClosed = Add<engine::Sprite>("Monsters/Dropper_Eyes_Lids_Closed");
    _eyesClosed->SetY(_eyes->y());
    _eyesClosed->SetScale(_eyes->scale());
    ShowAwake(false);

    for (auto& letter : _zzzs) {
        letter = Add<engine::Sprite>("Z");
        letter->SetColor(Defines::textColor);
    }
    // The letters are left out, so they do not flicker with the body.
    _blinkers = {_body.get(), _eyesClosed.get()};
}

void Dropper::Reset() {
    // The waking time and the falling speed need no reset, since each is set when its state
    // begins.
    _dropState = DropStates::Idle;
    ShowAwake(false);
    MonsterGizmo::Reset();
}

void Dropper::ShowAwake(bool awake) {
    _eyes->SetAlpha(awake ? 1 : 0);
    _eyesClosed->SetAlpha(awake ? 0 : 1);
}

bool Dropper::CollidesWith(engine::Vec2 pos) {
    return BiteIf(IsInSquare(_body->StageToLocal(pos), _size));
}

void Dropper::Update() {
    UpdateRotation();
    UpdateBlink();
    // Runs before this frame's move, so the tests below use the place where the last update left
    // it.
    UpdateStagePos();
    UpdateZzzs();
    // Without a track it stays put, but its flicker and letters go on.
    if (!parent) {
        return;
    }

    switch (_dropState) {
    case DropStates::Idle:
        SetPosition(parent->CalcPosition(*this));
        // Above the top of the visible area it sleeps on, whatever the finger does.
        if (stagePos().y < Core::topVisibleY && IsFingerBeneath()) {
            WakeUp();
        }
        break;
    case DropStates::Waking:
        UpdateWaking();
        break;
    case DropStates::Dropping:
        UpdateDropping();
        break;
    }
}

void Dropper::LateUpdate() {
    MonsterGizmo::LateUpdate();
    _eyes->SetRotation(-CalcRotation());
}

bool Dropper::IsFingerBeneath() const {
    // The y axis points up: a dropper at 500 wakes only for a finger lower than 460.
    if (!Core::touched || Core::touchPos.y >= stagePos().y - WAKE_CLEARANCE) {
        return false;
    }
    const float before = Core::touchPosOld.x - stagePos().x;
    const float now = Core::touchPos.x - stagePos().x;
    // A quick finger may go from 30 left of it to 30 right of it in one frame. With a body 40 wide
    // neither point lies beneath it, but the change of sign gives it away.
    const bool crossed = (before < 0 && now >= 0) || (before > 0 && now <= 0);
    return crossed || std::abs(now) < _body->width() / 2;
}

void Dropper::WakeUp() {
    ShowAwake(true);
    _dropState = DropStates::Waking;
    _progress = 0;

    const float distance = glm::distance(Core::touchPos, stagePos());
    // A finger 150 away is at half the range and gives a volume of 0.65.
    const float volume = QVMath::Lerp_clamp_ease(0.8f, 0.5f, distance / EARSHOT, EaseMethods::easeMethodLinear);
    SoundPlayer::instance().PlaySound("WakeUp", 1, volume);
}

void Dropper::UpdateWaking() {
    const float shakeX = QVRandom::Range(-WAKE_SHAKE, WAKE_SHAKE);
    const float shakeY = QVRandom::Range(-WAKE_SHAKE, WAKE_SHAKE);
    // Each shake starts from the place on the track, so the offsets do not add up.
    SetPosition(parent->CalcPosition(*this) + engine::Vec2(shakeX, shakeY));

    _progress += Core::monsterTime;
    if (_progress > WAKE_SECONDS) {
        _dropState = DropStates::Dropping;
        // The speed counts downward, so a negative one throws it up first. Gravity uses up 200 in
        // 0.2 seconds, a hop of about 20 units.
        _dropVelocity = -HOP_SPEED;
        MoveToFront();
    }
}

void Dropper::UpdateDropping() {
    _dropVelocity += GRAVITY * Core::monsterTime;
    // Only y changes, so it falls straight down from the x of its last shake and no longer follows
    // the track.
    SetY(y() - Core::monsterTime * _dropVelocity);
}

void Dropper::UpdateZzzs() {
    // Uses the frame clock, not monster time. A letter takes two seconds to rise.
    _zzzsProgress = WrapUnit(_zzzsProgress + 0.5f * Core::time);
    for (std::size_t i = 0; i < _zzzs.size(); ++i) {
        engine::Sprite& letter = *_zzzs[i];
        // Spaces the letters evenly, a third of the rise apart. With a progress of 0.5 the second
        // one is at 0.83.
        const float rise = WrapUnit(static_cast<float>(i) / static_cast<float>(_zzzs.size()) + _zzzsProgress);
        letter.SetPosition(0.2f * _body->width() + 35 * rise,
                           0.3f * _body->height() + 50 * rise + 3 * std::cos(4 * QVMath::PI * rise));
        letter.SetScale(0.3f + 0.4f * rise);

        if (_dropState == DropStates::Waking) {
            letter.SetAlpha(QVMath::Merge(letter.alpha(), 0, 10 * Core::time));
        } else if (_dropState == DropStates::Idle && rise < 0.1f) {
            // Letters fade in over the first tenth and out over the last: 0.05 and 0.95 both give
            // an alpha of 0.5. In between, the alpha keeps its last value, so letters that faded
            // on waking return only when they start a new rise.
            letter.SetAlpha(10 * rise);
        } else if (_dropState == DropStates::Idle && rise > 0.9f) {
            letter.SetAlpha(1 - 10 * (rise - 0.9f));
        }
    }
}

} // namespace gulpo
