/*
 * Draws the player's eye to a button by rocking it, and later by a tapping hand beside it. PointAt
 * starts over with a new button, Update turns it each frame and brings in the hand once enough
 * beats have passed, and Stop undoes both. The button is held by a plain pointer, so Stop has to
 * come before it is destroyed.
 */
#include "screens/dialogs/challenges/button_hint.h"

#include "core/math/qv_math.h"
#include "gameplay/core.h"
#include "platform/scene/tween.h"

namespace gulpo {
namespace {

constexpr float HAND_SCALE = 0.5f;
constexpr float HAND_LIFT = 10;

/// Puts the fingertip on the button.
constexpr engine::Vec2 HAND_OFFSET{10, -45};

constexpr float WAGGLE_DEGREES = 8;
constexpr float BEATS_BEFORE_HAND = 12;

} // namespace

SmallHand::SmallHand() {
    const auto shadow = Add<engine::Sprite>("Hand_Shadow");
    shadow->SetScale(HAND_SCALE);
    shadow->SetAlpha(0.25f);
    _hand = Add<engine::Sprite>("Hand");
    _hand->SetScale(HAND_SCALE);
    _hand->SetY(HAND_LIFT);
    ListenForUpdate(&SmallHand::Update);
}

// Up for four beats and down for two, at seven beats a second.
void SmallHand::Update() {
    _progress += 7 * Core::time;
    // A round of six beats lasts about 0.86 seconds. At a progress of 10.5 the remainder is 4, so
    // the hand is down.
    const bool isUp = static_cast<int>(_progress) % 6 < 4;
    _hand->SetY(QVMath::Merge(_hand->y(), isUp ? HAND_LIFT : 0, 40 * Core::time));
}

ButtonHint::ButtonHint() : _waggle(WAGGLE_DEGREES), _smallHand(std::make_shared<SmallHand>()) {
    ListenForUpdate(&ButtonHint::Update);
}

void ButtonHint::PointAt(engine::Node& button, float headStart) {
    // Straightens the earlier button and rewinds the waggle, so that the head start counts from
    // zero.
    Stop();
    _waggleButton = &button;
    _waggle.Advance(headStart);
}

void ButtonHint::Stop() {
    if (_waggleButton) {
        _waggleButton->SetRotation(0);
    }
    _waggleButton = nullptr;
    _waggle.Restart();
    _smallHand->RemoveFromContainer();
}

void ButtonHint::Update() {
    if (!_waggleButton) {
        return;
    }
    _waggleButton->SetRotation(_waggle.Advance(Core::time));
    // Once the hand has a container it is not placed again, until Stop takes it out.
    if (_waggle.beats() > BEATS_BEFORE_HAND && !_smallHand->container()) {
        ShowHand();
    }
}

void ButtonHint::ShowHand() {
    // The button lives in another container, hence the way through global coordinates. Its origin
    // stays put while it rocks, so the angle at this moment does not matter.
    _smallHand->SetPosition(GlobalToLocal(_waggleButton->LocalToGlobal({0, 0})) + HAND_OFFSET);
    _smallHand->SetScale(0);
    engine::Tween(*_smallHand, engine::TweenProperty::Scale, 1, 0.3f, {.ease = QVMath::EaseOutBack});
    AddChild(_smallHand);
}

} // namespace gulpo
