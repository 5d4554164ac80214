/*
 * Runs the opening of a gift box as a chain of states: Waiting, Idle, Shake, Unbox, Done.
 * HandleUpdate advances it each frame through UpdateBox, and Enter switches state and restarts the
 * progress that the states share. A trail is taken and saved when its button is released, before
 * the animation; a gift of diamonds is credited when the box bursts. Only after Unbox does a
 * screen-wide button appear that closes the dialog.
 */
#include "screens/dialogs/gifts/dialog_unlock.h"

#include <array>

#include "core/app/gulpo_main.h"
#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/text_manager.h"
#include "core/utility/qv_utils.h"
#include "gameplay/core.h"
#include "gameplay/trails/trail_data.h"
#include "platform/device/screen.h"
#include "platform/scene/tween.h"
#include "screens/dialogs/gifts/gift_box.h"
#include "screens/dialogs/gifts/prize_view.h"
#include "services/achievements/local_achievements.h"
#include "services/gifts/free_gift_manager.h"
#include "ui/motion/burst.h"
#include "ui/motion/confetti.h"

namespace gulpo {
namespace {

using engine::Screen;
using engine::Tween;
using engine::TweenProperty;

// Progress per second. The shaking lasts as long as the drum roll.
constexpr float IDLE_SPEED = 2;
constexpr float SHAKE_SPEED = 0.75f;

constexpr float DIALOG_SHAKE_TIME = 0.25f;
constexpr float DIALOG_SHAKE_AMOUNT = 2;

constexpr std::array<engine::Color, 5> CONFETTI_COLORS{engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                                       engine::ColorFromHex(0xFFEB04), engine::Color(1, 0, 1, 1),
                                                       engine::ColorFromHex(0xFF8C00)};

// A point in an area centred on the origin: a draw of 1 lands half the size away from the middle.
// The draws are separate statements because C++ leaves the order of argument evaluation open, and
// x should take the first number with any compiler.
engine::Vec2 RandomPointIn(engine::Vec2 size) {
    const float x = QVRandom::Neg();
    const float y = QVRandom::Neg();
    return engine::Vec2(x, y) * size / 2.0f;
}

// Expects a node that HideUntilOpened has set to scale 0 and alpha 0. The scale overshoots 1
// briefly before it settles, while the alpha gets no such ease.
void PopIn(engine::Node& node, float delay) {
    Tween(node, TweenProperty::Scale, 1, 0.3f, {.delay = delay, .ease = QVMath::EaseOutBack});
    Tween(node, TweenProperty::Alpha, 1, 0.3f, {.delay = delay});
}

} // namespace

void DialogUnlock::HandleUnlockReleased() {
    TakePrizeTrail();

    // Both buttons linger for a moment, but neither may act again.
    _buttonUnlock->SetInert(true);
    Tween(*_buttonUnlock, TweenProperty::Scale, 0, 0.2f, {.removeWhenDone = true});
    if (_buttonClose) {
        _buttonClose->SetInert(true);
        Tween(*_buttonClose, TweenProperty::Alpha, 0, 0.2f, {.removeWhenDone = true});
    }
    Enter(DialogUnlockStates::Idle);
}

// Everything is stored before the box starts to shake, so closing the game during the animation
// loses neither the trail nor the payment. The new trail also becomes the active one. An earned
// trail costs nothing.
void DialogUnlock::TakePrizeTrail() {
    _trailInfo->unlocked = true;
    TrailData::instance().Save();

    Settings::instance().activeTrail = _trailInfo->trailId;
    Settings::Save();

    Stats& stats = Stats::instance();
    if (!_earned) {
        stats.diamondsBalance -= _trailInfo->price;
    }
    stats.ignoredUnlockButtons = 0;
    Stats::Save();
}

void DialogUnlock::HandleUpdate() {
    SharingDialog::HandleUpdate();
    _confetti->Update(Core::time);
    _buttonAction->SetRotation(_actionWobble.Advance(Core::time));
    UpdateDialogShake();
    UpdateBox();
}

// Progress runs from 0 to 1 in each timed state: Idle takes 1 / 2 = 0.5 s, Shake 1 / 0.75 = 1.33 s
// and Unbox 1 s. Waiting has no way out here, as it ends with the unlock button. In Done the
// progress keeps growing, and after 1 s the hint to tap fades in.
void DialogUnlock::UpdateBox() {
    switch (_unlockState) {
    case DialogUnlockStates::Waiting:
        break;
    case DialogUnlockStates::Idle:
        _unlockProgress += IDLE_SPEED * Core::time;
        if (_unlockProgress >= 1) {
            ShakeGift();
        }
        break;
    case DialogUnlockStates::Shake:
        _unlockProgress += SHAKE_SPEED * Core::time;
        // Runs before the check for the end, so the last frame can pass a progress slightly above
        // 1.
        _box->Shake(_unlockProgress);
        if (_unlockProgress >= 1) {
            OpenBox();
        }
        break;
    case DialogUnlockStates::Unbox:
        _unlockProgress += Core::time;
        if (_unlockProgress >= 1) {
            AllowToContinue();
        }
        break;
    case DialogUnlockStates::Done:
        _unlockProgress += Core::time;
        if (_unlockProgress >= 1) {
            _labelTapToContinue->SetAlpha(QVMath::Merge(_labelTapToContinue->alpha(), 1, 5 * Core::time));
        }
        break;
    }
}

void DialogUnlock::Enter(DialogUnlockStates state) {
    _unlockState = state;
    _unlockProgress = 0;
}

void DialogUnlock::ShakeGift() {
    _box->StartShaking();
    SoundPlayer::instance().PlaySound("Drumroll");
    Enter(DialogUnlockStates::Shake);
}

void DialogUnlock::OpenBox() {
    _box->Burst();
    GulpoMain::instance().Flash();
    ThrowConfetti();
    SoundPlayer::instance().PlaySound("Pop");
    SoundPlayer::instance().PlaySoundDelayed("Trail", SoundPlayer::TRAIL_SOUND_DELAY);

    _prize->Reveal();
    PopIn(*_headerBackground, 0.1f);
    PopIn(*_headerSpacer, 0.2f);
    // A gift leaves the share button invisible, as HideUntilOpened left it; a trail brings it in
    // after half a second.
    if (_mode == DialogUnlockModes::Gift) {
        AwardFreeGift();
    } else {
        _buttonAction->SetVisible(true);
        Tween(*_buttonAction, TweenProperty::Scale, 1, 0.5f, {.delay = 0.5f, .ease = QVMath::EaseOutBack});
    }
    Enter(DialogUnlockStates::Unbox);
}

void DialogUnlock::ThrowConfetti() {
    const engine::AtlasElement& paper = engine::GetElement("Blank");
    for (int i = 0; i < NR_OF_CONFETTI; ++i) {
        const engine::Vec2 point = RandomPointIn(Screen::size());
        const engine::Color& color = CONFETTI_COLORS[QVRandom::Int(static_cast<int>(CONFETTI_COLORS.size()))];
        _confetti->AddConfetti(point.x, point.y, paper, color);
    }
}

// The full amount is credited and saved before any diamonds fly, as those are just for show. A
// gift of 50 adds 50 to the balance though PrizeView throws 30.
void DialogUnlock::AwardFreeGift() {
    Stats& stats = Stats::instance();
    stats.diamondsBalance += _giftAmount;
    stats.lastFreeGiftAmount = _giftAmount;
    Stats::Save();
    FreeGiftManager::instance().GiftOpened();
    FreeGiftManager::Save();
    _prize->SpawnDiamonds(_giftAmount);
}

void DialogUnlock::AllowToContinue() {
    const auto buttonContinue = _content->AddStatic<engine::Button>("Empty");
    // Children are drawn at the dialog's scale, so dividing by it makes the button cover the
    // screen: at a scale of 0.5 and a screen width of 640 it is 1280 wide in local units.
    buttonContinue->sprite().SetSize(Screen::width() / scale(), Screen::height() / scale());
    buttonContinue->Released.Connect(this, [this](engine::Button& button) {
        // Taken away on the first tap, so a second tap during the slide can't call Hide again.
        button.RemoveFromContainer();
        Hide(DialogAnimations::SlideUp);
    });
    // The continue button was added last and covers the screen; without this it would take the
    // taps meant for sharing.
    _buttonAction->MoveToFront();
    LocalAchievements::instance().Check(false);
    Enter(DialogUnlockStates::Done);
}

std::string DialogUnlock::ShareText() const {
    return Text("SHARE_TEXT_UNLOCK", QVUtils::GetFormattedValue(Stats::instance().scoreLast));
}

void DialogUnlock::StartSharing() {
    Tween(*_buttonAction, TweenProperty::Scale, 0, 0.3f);
    Tween(*_labelTapToContinue, TweenProperty::Scale, 0, 0.3f);
}

void DialogUnlock::EndSharing() {
    Tween(*_labelTapToContinue, TweenProperty::Scale, 1, 0.3f);
}

void DialogUnlock::Shake() {
    _shakeTime = DIALOG_SHAKE_TIME;
}

void DialogUnlock::UpdateDialogShake() {
    if (_shakeTime > 0) {
        _shakeTime -= Core::time;
        // Positions are set outright, so the dialog is taken to rest at the origin. The area is 4
        // wide, which allows 2 to either side. The frame that uses up the time puts the dialog
        // back at exactly 0.
        SetPosition(_shakeTime > 0 ? RandomPointIn(engine::Vec2(2 * DIALOG_SHAKE_AMOUNT)) : engine::Vec2(0));
    }
}

void DialogUnlock::AddEggFragment(float x, float y) {
    Toss(*this, "Egg_Fragment", {x, y}, {.maxX = 150, .minY = -50, .maxY = 100, .maxSpin = 90});
}

void DialogUnlock::AddFragments(float width, float height, int n) {
    for (int i = 0; i < n; ++i) {
        const engine::Vec2 point = RandomPointIn({width, height});
        AddEggFragment(point.x, point.y);
    }
}

void DialogUnlock::ScaleGift(float scale) {
    _box->SetScale(scale);
}

} // namespace gulpo
