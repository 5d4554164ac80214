/*
 * Moves a monster along its track by changing its position offset, where 0 is the start of the
 * track and 1 its end. Touches change the state, the state drives the offset, and the tail and
 * teeth are laid out anew from the offset in every update. The track is needed throughout:
 * InitState has to run after it is set, since the number of teeth depends on its length.
 */
#include "gameplay/monsters/grower.h"

#include <algorithm>

#include "gameplay/core.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/eyes.h"
#include "ui/drawing/f_drawing_sprite.h"

namespace gulpo {
namespace {

constexpr float TOOTH_SPACING = 15;
constexpr float FIRST_TOOTH_OFFSET = 0.1f;
constexpr float LAST_TOOTH_PLACE = 0.99f;

constexpr float PAUSE_SECONDS = 0.25f;

/// It starts to creep this far above the top of the screen.
constexpr float CREEP_MARGIN = 40;

// Nearly three hours, so in practice the eye does not blink.
constexpr float NEVER = 10000; // seconds

} // namespace

Grower::Grower() : MonsterGizmo(GizmoTypes::Grower) {
    _tail = Add<FDrawingSprite>("Monsters/Grower_Tail");
    _tailThickness = _tail->element().sourceSize.x;
    // The drawn width is the width of the picture, and half of it is how far the tail bites to
    // either side.
    _tail->SetLineThickness(_tailThickness);

    _eyes = Add<Eyes>(EyeElements{"Monsters/Grower_Eye_Fixed", "Monsters/Grower_Eye", "Monsters/Grower_Eye_Pupil",
                                  "Monsters/Grower_Eye_Shine", "Monsters/Gower_Eye_Lid"},
                      engine::Vec2(10, 4));
    _eyes->SetY(-2);
    _eyes->SetNextBlinkTime(NEVER);

    _toothContainer = Add<engine::Container>();
    _body = Add<engine::Sprite>("Monsters/Grower");
    _radius = 0.4f * _body->textureRect().width;
    _blinkers = {_body.get(), _tail.get()};
}

void Grower::Reset() {
    // Keeps it still until InitState picks a state from the offset.
    EnterState(GrowStates::Idle, 0);
    MonsterGizmo::Reset();
}

void Grower::EnterState(GrowStates state, float velocity) {
    _growState = state;
    _velocity = velocity;
}

void Grower::InitState() {
    if (positionOffset() <= 0) {
        _growState = GrowStates::Idle;
    } else {
        // The 0.5 means two things: half a second of waiting in a pause, or a starting speed of
        // half a track per second when growing.
        EnterState(positionOffset() >= RETRACTED_OFFSET ? GrowStates::Pause : GrowStates::Growing, 0.5f);
    }
    RegrowTeeth();
}

void Grower::RegrowTeeth() {
    _teeth.Reset();
    _toothContainer->RemoveAllChildren();
    // The list holds bare pointers to teeth, so the old ones have to go before the pool hands out
    // teeth again.
    _blinkers = {_body.get(), _tail.get()};

    const auto count = static_cast<int>(parent->length() / TOOTH_SPACING);
    for (int i = 0; i < count; ++i) {
        Tooth& tooth = _teeth.GetObject();
        // On a track 300 long there are 20 teeth, and number 5 sits at 5 / 20 + 0.1 = 0.35 behind
        // the grower.
        tooth.offset = static_cast<float>(i) / static_cast<float>(count) + FIRST_TOOTH_OFFSET;
        tooth.left = i % 2 == 0;
        tooth.SetScaleX(tooth.left ? -1 : 1);
        _toothContainer->AddChild(tooth);
        _blinkers.push_back(&tooth);
    }
}

bool Grower::CollidesWith(engine::Vec2 pos) {
    const engine::Vec2 local = _body->StageToLocal(pos);
    if (IsInCircle(local, _radius)) {
        // The lower half of the body is its back. A touch there flickers and drives it away but is
        // no bite, and each further touch sets the speed back to 1.
        if (local.y < 0) {
            Blink();
            EnterState(GrowStates::Shrinking, 1);
            return false;
        }
        // While it retreats its front does not bite, but the touch still goes on to the test of
        // the tail.
        if (_growState != GrowStates::Shrinking) {
            return BiteIf(true);
        }
    }

    if (!parent || parent->points().size() < 2) {
        return false;
    }
    const std::optional<float> offset = parent->CollidesWithPathOnOffset(pos, Core::touchPosOld, _tailThickness / 2);
    // Only the track behind the grower bites. With the grower at 0.4, a hit at 0.7 counts and one
    // at 0.2 does not. The test spans the finger's path since the last frame.
    return BiteIf(offset && *offset >= positionOffset());
}

void Grower::Update() {
    UpdateRotation();
    UpdateBlink();
    UpdateStagePos();
    if (!parent) {
        return;
    }
    // Comes before the placing, as the tail and the teeth are drawn relative to the new position.
    Creep(Core::monsterTime);

    // The track's motion only carries its dots along with the grower, and must not move the grower itself.
    parent->SetMotionOffset(0);
    SetPosition(parent->CalcPosition(*this));
    parent->SetMotionOffset(positionOffset());

    DrawTail();
    PositionTeeth();
}

void Grower::Creep(float time) {
    if (_growState == GrowStates::Pause) {
        _velocity -= time;
        if (_velocity <= 0) {
            // A grower that was set up beyond 0.9 moves to it here, when its pause ends.
            SetPositionOffset(RETRACTED_OFFSET);
            EnterState(GrowStates::Growing, 0);
        }
    } else if (_growState == GrowStates::Shrinking) {
        // From a speed of 1 it gains 2 per second, so a full retreat from 0 to 0.9 takes about
        // 0.57 seconds.
        _velocity += 2 * time;
        SetPositionOffset(positionOffset() + time * _velocity);
        if (positionOffset() > RETRACTED_OFFSET) {
            SetPositionOffset(RETRACTED_OFFSET);
            EnterState(GrowStates::Pause, PAUSE_SECONDS);
        }
    } else if (_growState == GrowStates::Growing && stagePos().y < Core::topVisibleY + CREEP_MARGIN) {
        // From rest, the way from 0.9 to 0 takes about 1.3 seconds.
        _velocity += time;
        SetPositionOffset(positionOffset() - time * _velocity);
        if (positionOffset() <= 0) {
            SetPositionOffset(0);
            // Idle only ends the creeping: a touch from behind still drives it back.
            _growState = GrowStates::Idle;
        }
    }
}

void Grower::DrawTail() {
    _tail->Reset();
    // The tail is a child of the grower but follows the track, so the grower's rotation is
    // cancelled here and its position is subtracted from each point.
    _tail->SetRotation(-rotation());
    const std::span<const engine::Vec2> points = parent->points();
    if (points.size() <= 2) {
        return;
    }

    _tail->MoveTo(points.back() - position());
    // Runs from the end of the track back to the grower. With points at 0, 0.3, 0.6 and 1 and the
    // grower at 0.5, the line goes from 1 to 0.6 and then to 0.5.
    for (auto i = static_cast<int>(points.size()) - 2; i >= 0 && parent->GetOffsetOfPoint(i) > positionOffset(); --i) {
        _tail->LineTo(points[i] - position());
    }
    _tail->LineTo(parent->CalcPosition(positionOffset()) - position());
    _tail->Flush();
}

void Grower::PositionTeeth() {
    _toothContainer->SetRotation(-rotation());
    for (Tooth* tooth : _teeth.objects()) {
        // Teeth that would lie past the end gather at 0.99. With the grower at 0.5, a tooth 0.35
        // behind sits at 0.85, but one 0.6 behind is held back.
        const float offset = std::clamp(positionOffset() + tooth->offset, 0.0f, LAST_TOOTH_PLACE);
        tooth->SetPosition(parent->CalcPosition(offset) - position());
        tooth->SetRotation(parent->CalcAngle(offset));
    }
}

} // namespace gulpo
