/*
 * Draws two eyes from layered sprites and animates them frame by frame: a blink squashes the eyes'
 * containers in height, and a glance moves the pupils. Both pupils share one offset, _glance,
 * which UpdateGlance picks and Update adds to their rest positions. Time comes in through Update,
 * in seconds, so the eyes stay still unless the owner calls it.
 */
#include "screens/mascot/monster_eyes.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"

namespace gulpo {
namespace {

constexpr float FIRST_BLINK_TIME = 3;
constexpr float PUPIL_OFFSET = 6;
constexpr float PUPIL_SPEED = 50; // points per second

constexpr float MIN_TIME_LOOKING_AHEAD = 5;
constexpr int GLANCE_CHANCE = 100;                 // in a thousand, each frame
constexpr engine::Vec2 GLANCE_REACH{0.12f, 0.08f}; // in eye widths

} // namespace

MonsterEyes::MonsterEyes()
    : FSpacer(FSpacerType::Horizontal),
      _left(AddEye("Left", {-PUPIL_OFFSET, -PUPIL_OFFSET})),
      _right(AddEye("Right", {PUPIL_OFFSET, -PUPIL_OFFSET})),
      _blink(FIRST_BLINK_TIME) {
    UpdatePositions();
}

MonsterEyes::Eye MonsterEyes::AddEye(const std::string& side, engine::Vec2 pupilPosition) {
    const auto row = Add<FSpacer>(FSpacerType::Horizontal);
    row->Add<engine::Sprite>("Menu_Monsters/Eye_" + side);
    row->UpdatePositions();

    const auto pupil = row->AddStatic<engine::Sprite>("Menu_Monsters/Pupil_" + side);
    pupil->SetPosition(pupilPosition);
    row->AddStatic<engine::Sprite>("Menu_Monsters/Eye_Shine_" + side);
    row->AddStatic<engine::Sprite>("Menu_Monsters/Eye_Lid_" + side)->SetY(1);
    return {row, pupil, pupilPosition};
}

void MonsterEyes::Update(float time) {
    if (_blink.Advance(time)) {
        SoundPlayer::instance().PlaySound("Blink");
    }
    ShowOpenness();

    for (const Eye* eye : {&_left, &_right}) {
        const engine::Vec2 destination = eye->restPosition + _glance;
        eye->pupil->SetPosition(QVMath::Merge(eye->pupil->x(), destination.x, PUPIL_SPEED * time),
                                QVMath::Merge(eye->pupil->y(), destination.y, PUPIL_SPEED * time));
    }
    UpdateGlance(time);
}

void MonsterEyes::UpdateGlance(float time) {
    _lookTimer -= time;
    // The timer runs on below zero: a glance ends at 0, and the next can't start until the timer
    // has passed -5, five seconds later.
    if (_lookTimer < -MIN_TIME_LOOKING_AHEAD && QVRandom::Int(1000) < GLANCE_CHANCE) {
        const float sideways = QVRandom::Range(-1.0f, 1.0f);
        const float downward = QVRandom::Range(-1.0f, 0.0f);
        // The angle keeps the direction and drops the length, so a glance goes to its full reach
        // and never upward: in an eye 100 wide, (12, 0) sideways or (0, -8) straight down.
        const float angle = std::atan2(downward, sideways);
        _glance = _left.container->width() * GLANCE_REACH * engine::Vec2(std::cos(angle), std::sin(angle));
        _lookTimer = QVRandom::Range(0.5f, 1.0f);
    }
    if (_lookTimer < 0) {
        _glance = {0, 0};
    }
}

void MonsterEyes::ResetEyes() {
    // The next Update takes this below zero, and so clears the glance.
    _lookTimer = 0;
    if (_blink.isBlinking()) {
        _blink.Interrupt(QVRandom::Range(3.0f, 5.0f));
        // Shown at once, or the eyes would stay squashed until the next Update.
        ShowOpenness();
    }
}

void MonsterEyes::ShowOpenness() {
    _left.container->SetScaleY(_blink.openness());
    _right.container->SetScaleY(_blink.openness());
}

} // namespace gulpo
