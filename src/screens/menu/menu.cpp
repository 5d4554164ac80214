/*
 * Takes the menu through opening, open, closing and closed, sliding the button bar between two x
 * positions on the way. Open and Close set the state and restart the progress, UpdateState carries
 * the slide on frame by frame, and presses on the bar go out as the menu's own signals. Sharing
 * moves the same bar with tweens instead, and leaves menuState alone. The constructor builds the
 * bar, the label and the banner column first, because the calls that follow rely on them.
 */
#include "screens/menu/menu.h"

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/math/qv_math.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "platform/runtime/log.h"
#include "platform/scene/tween.h"
#include "screens/dialogs/daily/daily_play_buttons.h"
#include "screens/hud/score_board.h"
#include "screens/mascot/monster.h"
#include "screens/menu/button_bar.h"
#include "screens/menu/online_buttons_tray.h"
#include "services/ads/ads_manager.h"
#include "ui/buttons/button_date.h"
#include "ui/buttons/f_button_scale.h"
#include "ui/layout/effects.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float OPENINGS_PER_SECOND = 2;
constexpr float FIRST_BANNER_DELAY = 0.75f;
constexpr float SHARING_SLIDE_TIME = 0.5f;

constexpr float DAILY_REFRESH_TIME = 1;

/// A new player is left to find their feet for this many runs before these buttons beckon.
constexpr int RUNS_BEFORE_DAILY_SHINES = 2;
constexpr int RUNS_BEFORE_CHALLENGES_SHINE = 4;

} // namespace

Menu::Menu() : _tapWobble(/*amplitude=*/5, /*beatsPerCycle=*/9) {
    AddButtonBar();
    AddTapLabel();
    _extraButtonSpacer = Add<FSpacer>(FSpacerType::Vertical);
    _extraButtonSpacer->SetSpacing(Defines::GUI_SPACING);

    UpdateButtons();
    Close(/*instant=*/true);
    RefreshLanguage();
    ListenForUpdate(&Menu::Update);
}

void Menu::AddButtonBar() {
    _buttonBar = Add<ButtonBar>();
    const float barWidth = _buttonBar->width();
    _buttonBar->SetY(Screen::halfHeight() - barWidth / 2 - Core::safeAreaTop);
    // On a screen 400 wide, a bar of 100 has its centre at -150 when open, flush with the left
    // edge at -200. Closed, the centre is at -275 and the right side at -225, out of sight.
    _buttonsOpenX = barWidth / 2 - Screen::halfWidth();
    _buttonsCloseX = -0.75f * barWidth - Screen::halfWidth();

    const auto relay = [this](engine::Button& button, const MenuEventHandler& signal) {
        // The handler holds a reference to the signal, so pass members of this menu here, never a
        // local.
        button.Released.Connect(this, [&signal] { signal.Emit(); });
    };
    relay(*_buttonBar->buttonTrails, TrailsPressed);
    relay(*_buttonBar->buttonStats, StatsPressed);
    relay(*_buttonBar->buttonPelmora, PelmoraPressed);
    relay(*_buttonBar->buttonDaily, DailyPressed);
    relay(*_buttonBar->buttonChallenges, ChallengesPressed);
    // Not relayed like the others, because this signal carries how long the button was held, read
    // at the release.
    _buttonBar->buttonSettings->Released.Connect(
        this, [this] { SettingsPressed.Emit(_buttonBar->buttonSettings->downTime); });
}

void Menu::AddTapLabel() {
    _labelTap = Add<QVLabel>(Defines::font, "", Defines::textFontSize);
    _labelTap->SetColor(Defines::messageColor);
    _labelTap->SetY(Monster::instance().tapToContinueY());
}

void Menu::Open(bool instant) {
    engine::Log("[Menu] Open");
    _buttonBar->Close();
    // The banner column was added after the bar, and would otherwise lie over it.
    _buttonBar->MoveToFront();
    _labelTap->SetVisible(true);
    ArrangeExtraButtons();
    if (instant) {
        _buttonBar->SetX(_buttonsOpenX);
        menuState = MenuStates::Open;
    } else {
        OpenExtraButtons(FIRST_BANNER_DELAY);
        _progress = 0;
        menuState = MenuStates::Opening;
    }
}

void Menu::Close(bool instant) {
    engine::Log("[Menu] Close");
    PutAwayTrimmings();
    if (instant) {
        _buttonBar->SetX(_buttonsCloseX);
        Reset();
        menuState = MenuStates::Closed;
    } else {
        _progress = 0;
        menuState = MenuStates::Closing;
    }
}

void Menu::PutAwayTrimmings() {
    _labelTap->SetVisible(false);
    _buttonBar->buttonDaily->HideMessage();
    _buttonBar->onlineButtonsTray->Close();
}

void Menu::PrepSharing() {
    // The banners are closed but stay in the list, so that EndSharing can open them again.
    for (const auto& button : _activeExtraButtons) {
        button->Close(/*instant=*/false, 0);
    }
    PutAwayTrimmings();
    TweenBar(_buttonsOpenX, _buttonsCloseX, 0);
}

void Menu::EndSharing() {
    // Has to come before the banners open, since it may swap or remove one of them.
    SettleRewardShare();
    // The bar waits its turn behind the banners: with two of them, they open at 0 and 0.25 seconds
    // and the bar starts at 0.5.
    TweenBar(_buttonsCloseX, _buttonsOpenX, OpenExtraButtons(0));
    _labelTap->SetVisible(true);
}

void Menu::TweenBar(float fromX, float toX, float delay) {
    // A slide that is still running would go on writing X against the new one.
    engine::CancelTweens(*_buttonBar);
    _buttonBar->SetX(fromX);
    engine::Tween(*_buttonBar, engine::TweenProperty::X, toX, SHARING_SLIDE_TIME,
                  {.delay = delay, .ease = QVMath::EaseOutBack});
}

void Menu::RefreshLanguage() {
    ScoreBoard::instance().Hide();
    Monster::instance().PrepSharing();
    // Withdraw erases the banner from this list, which is what ends the loop; iterating over the
    // list here would break.
    while (!_activeExtraButtons.empty()) {
        Withdraw(*_activeExtraButtons.back());
    }
    _labelTap->SetText(Text("TOUCH_AND_HOLD_TO_PLAY"));
    // Fitted after the text is set, because the width depends on the language.
    Effects::ScaleToFitWidth(*_labelTap, Screen::width() - 2 * Defines::GUI_SPACING);
}

void Menu::ShowLogo() {
    ScoreBoard::instance().Hide();
    Monster::instance().ShowLogo();
}

void Menu::UpdateButtons() {
    UpdateDailyChallengeButton();
    UpdateChallengeButton();
}

void Menu::UpdateDailyChallengeButton() {
    const auto today = DailyChallangeMananger::instance().GetTodaysChallengeData();
    ButtonDate& button = *_buttonBar->buttonDaily;
    button.SetDay(today->date.day());
    button.SetEnabled(today->attempts < DailyPlayButtons::MAX_ATTEMPTS);
    // Shines from the third game on, and stops with the day's first attempt.
    button.SetDoShine(Stats::instance().gamesPlayed > RUNS_BEFORE_DAILY_SHINES && today->attempts == 0);
}

void Menu::UpdateChallengeButton() {
    const int percentage = ChallengesData::instance().CalculateClearPercentage();
    _buttonBar->labelChallengeProgress->SetText(FormatText("{0}%", percentage));
    // This can turn the shine on but not off; StopShines does that.
    if (percentage == 0 && Stats::instance().gamesPlayed > RUNS_BEFORE_CHALLENGES_SHINE) {
        _buttonBar->buttonChallenges->SetDoShine(true);
    }
}

void Menu::StopShines() {
    _buttonBar->buttonDaily->SetDoShine(false);
    _buttonBar->buttonChallenges->SetDoShine(false);
}

void Menu::ShowDialyMessage(std::string_view message, float delay, float showTime) {
    _buttonBar->buttonDaily->ShowMessage(message, delay, showTime);
}

void Menu::Update() {
    UpdateState();
    UpdateTapLabel();
    // Follows the mascot each frame, since its face may move under the banners.
    _extraButtonSpacer->SetY(Monster::instance().extraButtonY());
    for (const auto& button : _activeExtraButtons) {
        button->Update(Core::time);
    }
}

void Menu::UpdateState() {
    switch (menuState) {
    case MenuStates::Opening:
        _progress += OPENINGS_PER_SECOND * Core::time;
        // A long frame can take the progress past 1. The slide clamps it, so the bar stands
        // exactly on its target when the state changes below.
        SlideBar(_buttonsCloseX, _buttonsOpenX);
        if (_progress > 1) {
            menuState = MenuStates::Open;
        }
        break;
    case MenuStates::Open:
        // Looks again once a second, so that the button keeps up with a new day or a used attempt
        // while the menu stays open. The timer starts at 0, so the first open frame refreshes too.
        _challengeButtonTimer -= Core::time;
        if (_challengeButtonTimer <= 0) {
            UpdateDailyChallengeButton();
            _challengeButtonTimer = DAILY_REFRESH_TIME;
        }
        break;
    case MenuStates::Closing:
        // There is no speed factor here, so closing takes a full second where opening takes half
        // of one.
        _progress += Core::time;
        SlideBar(_buttonsOpenX, _buttonsCloseX);
        if (_progress > 1) {
            // The banners last until the slide is over. One that is added while the menu is
            // closing is dropped here as well.
            Reset();
            menuState = MenuStates::Closed;
        }
        break;
    case MenuStates::Closed:
        break;
    }
}

void Menu::SlideBar(float fromX, float toX) {
    _buttonBar->SetX(QVMath::Lerp_clamp_ease(fromX, toX, _progress, EaseMethods::easeMethodOutBack));
}

void Menu::UpdateTapLabel() {
    // Checked each frame because banners can start after Open has shown the line. The line comes
    // back with the next Open or EndSharing, not when the advert goes.
    if (AdsManager::instance().bannersActive) {
        _labelTap->SetVisible(false); // the advert lies where the line would
    }
    const float wobble = _tapWobble.Advance(Core::time);
    // The line wobbles until the session has a score above zero, then stays straight.
    _labelTap->SetRotation(Stats::instance().scoreSessionRecord <= 0 ? wobble : 0);
    _labelTap->SetY(Monster::instance().tapToContinueY());
}

} // namespace gulpo
