/*
 * Plays a hand that waits, slides in to a point, presses down and then sways around it. Each state
 * moves _progress at its own rate, and EnterState sets it back to 0 for the next. The rings cycle
 * in every state, but _touchAlpha hides them until Dropping raises it.
 */
#include "gameplay/scenery/tutorial_hand.h"

#include <cmath>

#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "platform/device/screen.h"

namespace gulpo {
namespace {

// How far the hand is from its shadow.
constexpr float LIFT_IN_AIR = 15;
constexpr float LIFT_PRESSED = 3;

constexpr engine::Vec2 HOVER_RANGE{40, 25};

/// A ring fades in quickly as it grows, and out again just before it is at its widest.
float RingAlpha(float phase) {
    // Both halves meet at full alpha at phase 0.5. A quarter of the way through, the ring is
    // already at about 0.97, and at three quarters it is still at about 0.94.
    return phase < 0.5f ? QVMath::EaseOutQuint(2 * phase) : 1 - QVMath::EaseInQuart(2 * (phase - 0.5f));
}

} // namespace

TutorialHand::TutorialHand(float pointAtX, float pointAtY) : _end(pointAtX, pointAtY) {
    const auto shadow = std::make_shared<engine::Sprite>("Hand_Shadow");
    shadow->SetAlpha(0.5f);
    for (auto& ring : _handTouches) {
        ring = Add<engine::Sprite>("Ring");
        ring->SetColor(engine::BLACK);
        // The shadow is made before the rings because its height places them, yet it joins the
        // container after them.
        ring->SetPosition(-20.5f, 0.4f * shadow->height());
    }
    AddChild(shadow);
    _hand = Add<engine::Sprite>("Hand");

    // This needs _hand to exist, since height() reads it.
    _start = {pointAtX, -0.6f * height() - engine::Screen::halfHeight() - LIFT_IN_AIR};
    Reset();
    ListenForUpdate(&TutorialHand::Update);
}

void TutorialHand::Reset() {
    LiftHand(LIFT_IN_AIR);
    SetPosition(_start);
    EnterState(TutorialHandStates::Waiting);
    SetAlpha(0);
    _touchAlpha = 0;
    UpdateTouches();
}

void TutorialHand::Show() {
    SetAlpha(1);
    // _progress is left alone here: Reset has zeroed it, and Waiting does not move it.
    _state = TutorialHandStates::Delay;
}

void TutorialHand::Update() {
    switch (_state) {
    case TutorialHandStates::Waiting:
        break;
    case TutorialHandStates::Delay:
        _progress += 2 * Core::time;
        AdvanceWhenDone(TutorialHandStates::Appearing);
        break;
    case TutorialHandStates::Appearing:
        _progress += Core::time;
        // The elastic easing swings past the end point before it settles there, within one second.
        SetPosition(_start + (_end - _start) * QVMath::EaseOutElastic(_progress));
        AdvanceWhenDone(TutorialHandStates::Dropping);
        break;
    case TutorialHandStates::Dropping:
        _progress += 5 * Core::time;
        // Only the hand moves, closing in on its shadow in a fifth of a second.
        LiftHand(QVMath::Lerp(LIFT_IN_AIR, LIFT_PRESSED, _progress));
        _touchAlpha = QVMath::EaseInQuint(_progress);
        AdvanceWhenDone(TutorialHandStates::Idle);
        break;
    case TutorialHandStates::Idle:
        _progress += 2 * Core::time;
        // Both sines start at 0, so the hand leaves _end without a jump. It sways sideways in
        // about 3.1 seconds and up and down in twice that, which traces a figure of eight.
        SetPosition(_end + HOVER_RANGE * engine::Vec2(std::sin(_progress), std::sin(_progress / 2)));
        break;
    }
    UpdateTouches();
}

void TutorialHand::EnterState(TutorialHandStates state) {
    _state = state;
    _progress = 0;
}

void TutorialHand::AdvanceWhenDone(TutorialHandStates next) {
    if (_progress >= 1) {
        EnterState(next);
    }
}

void TutorialHand::LiftHand(float distance) {
    _hand->SetPosition(-distance, distance);
}

void TutorialHand::UpdateTouches() {
    _handTouchesProgress = WrapUnit(_handTouchesProgress + 0.5f * Core::time);
    for (std::size_t i = 0; i < _handTouches.size(); ++i) {
        // The rings run a third of a cycle apart: at a progress of 0.5 their phases are about 0.5,
        // 0.83 and 0.17. A cycle takes two seconds.
        const float phase = WrapUnit(0.3333f * static_cast<float>(i) + _handTouchesProgress);
        _handTouches[i]->SetScale(2 * QVMath::EaseInSine(phase));
        _handTouches[i]->SetAlpha(_touchAlpha * 0.5f * RingAlpha(phase));
    }
}

} // namespace gulpo
