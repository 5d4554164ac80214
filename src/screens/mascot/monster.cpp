/*
 * Open and Close only set a state and reset the progress; Update then does the work, and the
 * mascot reaches Open or Closed by itself when the progress hits 1. Each frame first computes the
 * bob, which PartJaws adds to the gap between the jaws, then runs the current state, the eyes, the
 * tongue, the drool and the shake. The eyes, wrinkle and logo hang in the upper jaw's container
 * and the drool in the lower one's, so they travel with their jaw.
 */
#include "screens/mascot/monster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "core/text/languages.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "platform/scene/tween.h"
#include "screens/mascot/drool.h"
#include "screens/mascot/jaws.h"
#include "screens/mascot/monster_eyes.h"
#include "screens/mascot/throat.h"
#include "ui/layout/effects.h"

namespace gulpo {
namespace {

using engine::Screen;
using engine::TweenProperty;

constexpr float BOB_SPEED = 2; // radians per second, and twice that with the mouth closed
constexpr float BOB_REACH = 2;
constexpr float BITES_PER_SECOND = 2;
constexpr float ENTRANCE_DELAY = 0.5f;
constexpr float IMPACT = 0.8f; // the part of a closing after which the mascot shakes and its throat fades in
constexpr float SLAM_SHAKE_TIME = 0.25f;
constexpr float NOMF_DELAY = 1.1f;
constexpr float NOMF_DELAY_AFTER_MEAL = 2.6f;
constexpr float LOGO_FADE_TIME = 0.3f;

constexpr int DROOL_CHANCE = 2; // percent, each frame

/// Where the lip drools: in jaw widths from the middle, and in points below the tips of the teeth.
constexpr std::array<engine::Vec2, 3> DROOL_SPOTS{{{0.24f, 45}, {-0.32f, 55}, {0, 45}}};

std::string_view LogoFor(std::string_view language) {
    const bool chinese = LanguageTag(language).starts_with("zh");
    return chinese ? "Menu_Monsters/Logo_China" : "Menu_Monsters/Logo";
}

} // namespace

Monster::Monster() : FSpacer(FSpacerType::Vertical), _throat(AddStatic<Throat>()), _origin(0, Core::monsterMouthY) {
    SetPosition(_origin);
    _throat->SetAlpha(0);

    // The extra width on both sides keeps a shake from uncovering the screen's edges.
    const float jawWidth = Screen::width() + 2 * shakeAmount;
    AddUpperJaw(jawWidth);
    AddLowerJaw(jawWidth);
    AddWrinkle();
    AddLogo();
}

void Monster::AddUpperJaw(float width) {
    _jaw_top_container = AddStatic<engine::Container>();
    _jaw_top = _jaw_top_container->Add<JawTop>(width);
    _jaw_top_container->SetY(2 * _jaw_top->height());

    _eyes = _jaw_top_container->Add<MonsterEyes>();
    _eyes->SetY(0.95f * _eyes->height() - _jaw_top->halfHeight());
}

void Monster::AddLowerJaw(float width) {
    _jaw_bottom_container = AddStatic<engine::Container>();
    _jaw_bottom = _jaw_bottom_container->Add<JawBottom>(width);
    _jaw_bottom_container->SetY(-_jaw_top->height());
    _drop = _jaw_bottom_container->Add<Drop>(0.8f);
}

void Monster::AddWrinkle() {
    const auto wrinkle = _jaw_top_container->Add<engine::Sprite>("Menu_Monsters/Wrinkle");
    Effects::ScaleToFitWidth(*wrinkle, Screen::width());
    wrinkle->SetY(_eyes->y() + _eyes->height() / 4 + wrinkle->height() / 2);
}

void Monster::AddLogo() {
    TextManager& texts = TextManager::GetInstance();
    _logo = _jaw_top_container->Add<engine::Sprite>(LogoFor(texts.language()));
    _logo->SetY(_jaw_top->halfHeight() - _logo->height() / 2 - 4 * Defines::GUI_SPACING - Core::safeAreaTop);
    texts.OnLanguageChanged.Connect(this, &Monster::OnLanguageChanged);
}

void Monster::OnLanguageChanged(const std::string& language) {
    _logo->SetElement(LogoFor(language));
}

float Monster::logoBottomY() const {
    // This uses the upper jaw's resting place when shut, not its container's present one, so the
    // answer is the same whether the jaws are open, moving or bobbing.
    return _origin.y + _jaw_top->halfHeight() + _logo->y() - _logo->height() / 2;
}

float Monster::extraButtonY() const {
    // Unlike the logo's height above, this follows the container as it moves, so it has to be read
    // again each frame by whatever should keep up with the jaw.
    return _origin.y + _jaw_top_container->y() + (_logo->y() + _eyes->y()) / 2;
}

float Monster::tapToContinueY() const {
    return _origin.y - _jawsOffset - _jaw_bottom->topHeight();
}

void Monster::Open() {
    SoundPlayer::instance().PlaySound("Jaw_Slam_Reverse");
    _openCloseProgress = 0;
    _state = MonsterStates::Opening;
}

void Monster::Close(bool showLogo) {
    _logo->SetVisible(showLogo);
    _showGameResult = !showLogo;
    _openCloseProgress = 0;
    // With the logo, the jaws wait half a second before they start; after a run they close
    // immediately.
    _openCloseProgressDelay = showLogo ? ENTRANCE_DELAY : 0;
    _state = MonsterStates::Closing;
}

void Monster::PrepSharing() {
    _logo->SetVisible(true);
    // The logo may have been hidden by Open or Close, so it is made visible but transparent before
    // the fade.
    _logo->SetAlpha(0);
    engine::Tween(*_logo, TweenProperty::Alpha, 1, LOGO_FADE_TIME);
}

void Monster::StopSharing() {
    engine::Tween(*_logo, TweenProperty::Alpha, 0, LOGO_FADE_TIME);
}

void Monster::ShowLogo() {
    if (!_logo->isVisible()) {
        PrepSharing();
    }
}

void Monster::Shake(float time) {
    _origin = position();
    _shakeTime = time;
}

void Monster::LookAhead() {
    _eyes->ResetEyes();
}

void Monster::Update(float time) {
    // The wrap at a full turn keeps the angle small, so that it does not lose precision over a
    // long session.
    _jawsProgress = std::fmod(_jawsProgress + BOB_SPEED * time, QVMath::TWO_PI);
    _jawsOffset = BOB_REACH * std::sin(_jawsProgress);
    switch (_state) {
    case MonsterStates::Closing:
        UpdateClosing(time);
        break;
    case MonsterStates::Opening:
        UpdateOpening(time);
        break;
    case MonsterStates::Closed:
        UpdateClosed(time);
        break;
    case MonsterStates::Open:
        break;
    }
    // The state is tested again after the switch, so the eyes already move in the frame in which
    // the jaws slam shut.
    if (_state == MonsterStates::Closed) {
        _eyes->Update(time);
    }
    _jaw_bottom->Update(time);
    UpdateDrool(time);
    UpdateShake(time);
}

void Monster::UpdateClosing(float time) {
    if (_openCloseProgressDelay > 0) {
        _openCloseProgressDelay -= time;
        return;
    }
    AdvanceOpenClose(time);
    // The fifth power keeps the jaws nearly still at first: at progress 0.5 they are 1 - 0.03 = 97
    // percent apart, at 0.8 still 67 percent, and the rest closes in the last tenth of a second.
    PartJaws(1 - QVMath::EaseInQuint(_openCloseProgress));
    if (_openCloseProgress > IMPACT) {
        // Starting only when no shake is running keeps this from renewing the time every frame.
        // The 0.25 seconds outlast the 0.1 left of the closing, so the shake goes on after the
        // slam.
        if (_shakeTime <= 0) {
            _shakeTime = SLAM_SHAKE_TIME;
        }
        // Maps progress from 0.8..1 to 0..1, so the throat is fully opaque just as the jaws meet.
        _throat->SetAlpha(QVMath::EaseInQuint((_openCloseProgress - IMPACT) / (1 - IMPACT)));
    }
    if (_openCloseProgress >= 1) {
        Slam();
    }
}

void Monster::Slam() {
    SoundPlayer::instance().PlaySound("Jaw_Slam");
    _state = MonsterStates::Closed;
    // The wait is longer after a run, which leaves time for the lick that starts here and its
    // swallowing sound.
    _nomfTimer = _showGameResult ? NOMF_DELAY_AFTER_MEAL : NOMF_DELAY;
    if (_showGameResult) {
        _jaw_bottom->Lick();
    }
}

void Monster::UpdateOpening(float time) {
    AdvanceOpenClose(time);
    PartJaws(QVMath::EaseInSine(_openCloseProgress));
    // Doubling the progress finishes the fade in the first half of the opening, when the eased
    // jaws are only about 29 percent apart.
    _throat->SetAlpha(1 - QVMath::EaseInQuint(2 * _openCloseProgress));
    if (_openCloseProgress >= 1) {
        _state = MonsterStates::Open;
        _logo->SetVisible(false);
    }
}

void Monster::UpdateClosed(float time) {
    // This second advance, on top of the one in Update, doubles the bobbing speed; it shows in the
    // offset from the next frame on.
    _jawsProgress += BOB_SPEED * time;
    PartJaws(0);
    if (_nomfTimer > 0) {
        _nomfTimer -= time;
        // Testing inside the outer condition plays the sound once, in the frame where the timer
        // runs out.
        if (_nomfTimer <= 0) {
            SoundPlayer::instance().PlaySound("Nomf");
        }
    }
}

void Monster::AdvanceOpenClose(float time) {
    // The clamp lets progress land on exactly 1, so the closing ends with the jaws fully together
    // and the tests for completion succeed.
    _openCloseProgress = std::min(1.0f, _openCloseProgress + BITES_PER_SECOND * time);
}

void Monster::PartJaws(float amount) {
    const float distance = amount * (Screen::halfHeight() - y()) + _jawsOffset;
    // A container's position is the middle of its jaw, so half the jaw's height is added to put
    // the biting edge at the given distance. At distance 0 both edges meet at the origin; a jaw
    // 294 high then has its middle at 147.
    _jaw_top_container->SetY(distance + _jaw_top->halfHeight());
    _jaw_bottom_container->SetY(-distance - _jaw_bottom->halfHeight());
}

void Monster::UpdateDrool(float time) {
    _drop->Update(time);
    // One drop serves for all the drool, so a new one can form only after the last has left the
    // screen. At 60 frames per second the wait averages 50 frames, under a second.
    if (_drop->obsolete && QVRandom::Int(100) < DROOL_CHANCE) {
        const engine::Vec2 spot = DROOL_SPOTS.at(QVRandom::Int(DROOL_SPOTS.size()));
        // The spot is converted from the jaw's top edge to its middle, where the container's
        // origin lies.
        _drop->Reset(spot.x * _jaw_bottom->width(), _jaw_bottom->halfHeight() - spot.y);
    }
}

void Monster::UpdateShake(float time) {
    engine::Vec2 jolt{0, 0};
    if (_shakeTime > 0) {
        _shakeTime -= time;
        jolt.x = QVRandom::Range(-shakeAmount, shakeAmount);
        jolt.y = QVRandom::Range(-shakeAmount, shakeAmount);
    }
    // The position is rebuilt from the origin every frame, so jolts do not add up and the mascot
    // returns exactly when the shake ends. To move it, change the origin, since a position set
    // directly is overwritten here.
    SetPosition(_origin + jolt);
}

} // namespace gulpo
