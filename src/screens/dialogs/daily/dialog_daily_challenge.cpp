/*
 * Builds a dialog around one day's challenge data and reports through startGame whether a run
 * should begin. The constructor fills the content from top to bottom, and after Finish it adds
 * what depends on the final layout: the settled play buttons, the help button and the first
 * leaderboard refresh. Choosing a date or switching the player scope changes labels and reloads
 * the board. Both play handlers first check that the challenge is still valid, then end in
 * CloseToPlay, which sets the result and hides the dialog.
 */
#include "screens/dialogs/daily/dialog_daily_challenge.h"

#include <string>
#include <utility>

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "core/utility/qv_utils.h"
#include "gameplay/core.h"
#include "platform/device/clock.h"
#include "platform/device/screen.h"
#include "screens/dialogs/common/dialog_yes_no.h"
#include "screens/dialogs/daily/daily_date_bar.h"
#include "screens/dialogs/daily/daily_leaderboard.h"
#include "screens/dialogs/daily/daily_play_buttons.h"
#include "screens/dialogs/daily/dialog_daily_rules.h"
#include "services/achievements/local_achievements.h"
#include "ui/buttons/button_date.h"

namespace gulpo {
namespace {

constexpr std::string_view NO_SCORE = "-";

// Any scope other than Global gets the friends title. The scope is a static of DailyLeaderboard,
// so a choice made with the switch button still holds when the dialog is built again.
std::string_view LeaderboardTitleKey() {
    const bool isGlobal = DailyLeaderboard::currentPlayerScope == LeaderboardPlayerScopes::Global;
    return isGlobal ? "BEST_SCORES_GLOBAL" : "BEST_SCORES_FRIENDS";
}

} // namespace

DialogDailyChallenge::DialogDailyChallenge(std::shared_ptr<DailyChallengeData> dailyChallengeData,
                                           bool rulesDialogAllowed)
    : MenuDialog("DialogDailyChallenge"),
      _dailyChallengeData(std::move(dailyChallengeData)),
      _rulesDialogAllowed(rulesDialogAllowed) {
    StartWithHeader(Text("DAILY_CHALLENGE"), 200, 1);
    AddDailyButtonsBar();
    AddDummy(0.1f);
    AddDivider();
    AddLeaderboard();
    AddScoreAndStreak();
    AddDivider();
    CreatePlayButtons();
    Finish();

    // Converts the bottom edge of the screen into this dialog's own coordinates. With a half
    // height of 480, y at 20 and a scale of 0.5 this gives (-480 - 20) / 0.5 = -1000. It reads the
    // dialog's position and scale, so it belongs after Finish.
    _playButtons->Settle((-engine::Screen::halfHeight() - y()) / scale());
    if (_dailyChallengeData->attempts < DailyPlayButtons::MAX_ATTEMPTS) {
        AddHelpButton();
    }
    RefreshLeaderboard(true);
}

void DialogDailyChallenge::AddDailyButtonsBar() {
    _dateBar = _content->Add<DailyDateBar>(_dailyChallengeData->date);
    _dateBar->DateChosen.Connect(this, &DialogDailyChallenge::HandleDateChosen);
}

void DialogDailyChallenge::AddLeaderboard() {
    _spacerBestScoresHeader = _content->Add<FSpacer>(FSpacerType::Horizontal);
    _spacerBestScoresHeader->SetSpacing(Defines::GUI_SPACING);
    _labelBestScoresHeader = CreateLabel(Text(LeaderboardTitleKey(), _dailyChallengeData->record));
    _spacerBestScoresHeader->AddChild(_labelBestScoresHeader);
    const auto buttonSwitch = _spacerBestScoresHeader->Add<QVButton>("Button_Switch");
    buttonSwitch->Released.Connect(this, &DialogDailyChallenge::HandleSwitchReleased);
    _spacerBestScoresHeader->UpdatePositions();
    // Trims the height that UpdatePositions has just worked out, so the two calls can't be
    // swapped.
    _spacerBestScoresHeader->SetHeight(_spacerBestScoresHeader->height() - 10);

    _leaderboard = _content->Add<DailyLeaderboard>();
}

void DialogDailyChallenge::AddScoreAndStreak() {
    const int record = _dailyChallengeData->record;
    _labelScore = CreateLabel(Text("YOUR_SCORE", record > 0 ? QVUtils::GetFormattedValue(record) : NO_SCORE));
    _content->AddChild(_labelScore);

    const int streak = DailyChallangeMananger::instance().dailyChallengesStreak;
    // A streak of 1 stays hidden until today's challenge has been tried; from 2 on it shows in
    // either case. With a streak of 1 and one attempt the label appears, with a streak of 1 and no
    // attempts it doesn't.
    if (streak >= 2 || _dailyChallengeData->attempts > 0) {
        _content->AddChild(CreateLabel(Text("DAILY_STREAK", streak)));
    }
}

void DialogDailyChallenge::CreatePlayButtons() {
    _playButtons = _content->Add<DailyPlayButtons>(_dailyChallengeData->attempts);
    _playButtons->PlayPressed.Connect(this, &DialogDailyChallenge::HandlePlayPressed);
    _playButtons->PaidRetryPressed.Connect(this, &DialogDailyChallenge::HandlePaidRetryPressed);
}

// In the bottom right corner, unless a wide play button needs the room.
void DialogDailyChallenge::AddHelpButton() {
    const auto button = QVButton::Create("Button_Help");
    // The left edge that lets the button end flush with the divider. With a divider of 400 and a
    // button of 50 it is 200 - 50 = 150, so play buttons with a half width of 150 or more leave no
    // room and the button is dropped. Otherwise its middle goes to 150 + 25 = 175.
    const float left = dividerWidth() / 2 - button->sprite().width();
    if (left <= _playButtons->halfWidth()) {
        return;
    }
    const float bottom = _playButtons->y() - _playButtons->halfHeight() + 3;
    button->SetPosition(left + button->sprite().width() / 2, bottom + button->sprite().height() / 2);
    button->SetColors(Defines::textColor, Defines::textColor);
    button->SetAlpha(0.2f);
    // The false leaves out the checkbox, which the rules carry when Opened shows them unasked.
    button->Released.Connect(this, [this] { OpenChild(std::make_shared<DialogDailyRules>(false)); });
    AddChild(button);
}

void DialogDailyChallenge::Opened() {
    // The help button may have opened them already, while this dialog was still coming in.
    if (_rulesDialogAllowed && !Settings::instance().dontShowDailyChallengeRules && !hasOpenChild()) {
        OpenChild(std::make_shared<DialogDailyRules>(true));
    }
    LocalAchievements::instance().CheckForFreeGiftForAchievement(Achievements::Gulpo_7_day_streak,
                                                                 "FREE_TRAIL_7_DAY_STREAK");
    MenuDialog::Opened();
}

// A weekday's board also holds earlier weeks, so the time scope picks the day.
void DialogDailyChallenge::RefreshLeaderboard(bool force) {
    const ButtonDate& day = _dateBar->activeDateButton();
    // The pointer is null for a date button without challenge data, a case that HandleDateChosen
    // also allows for, so IsTodaysChallenge has to cope with null.
    const bool isToday = DailyChallangeMananger::instance().IsTodaysChallenge(day.challengeData.get());
    _leaderboard->RefreshLeaderboard(Core::FindLeaderboardForDate(day.date),
                                     isToday ? LeaderboardTimeScopes::Daily : LeaderboardTimeScopes::Weekly, force);
}

void DialogDailyChallenge::HandleDateChosen() {
    const ButtonDate& day = _dateBar->activeDateButton();
    // A day without challenge data counts as a record of 0, which is shown as a dash.
    const int record = day.challengeData ? day.challengeData->record : 0;
    _labelScore->SetText(Text("YOUR_SCORE", record > 0 ? std::to_string(record) : NO_SCORE));
    // Runs always belong to _dailyChallengeData, whichever date is selected, so the play buttons
    // show just for the current date. That date comes from TrustedClock, the clock used here for
    // the comparison.
    _playButtons->SetShown(day.date.date() == engine::TrustedClock::instance().Now().date());
    RefreshLeaderboard(false);
}

void DialogDailyChallenge::HandleSwitchReleased() {
    using enum LeaderboardPlayerScopes;
    DailyLeaderboard::currentPlayerScope = DailyLeaderboard::currentPlayerScope == Friends ? Global : Friends;
    _labelBestScoresHeader->SetText(Text(LeaderboardTitleKey()));
    // The two titles can differ in width, so the row is laid out again to keep the switch button
    // next to the text.
    _spacerBestScoresHeader->UpdatePositions();
    RefreshLeaderboard(false);
}

void DialogDailyChallenge::HandlePlayPressed() {
    // Comes before ContinueStreak, so that a challenge which expired while the dialog was open
    // can't lengthen the streak.
    if (CloseIfDayIsOver()) {
        return;
    }
    ContinueStreak();
    CloseToPlay();
}

void DialogDailyChallenge::HandlePaidRetryPressed() {
    if (CloseIfDayIsOver()) {
        return;
    }
    // A reference, so the subtraction below changes the balance in Stats itself. A balance equal
    // to the price is enough and leaves 0. With less, nothing is charged, startGame stays false
    // and this dialog is not hidden.
    int& balance = Stats::instance().diamondsBalance;
    if (balance < DailyPlayButtons::RETRY_PRICE) {
        ShowDialogIn(*GulpoMain::stageGui, DialogYesNo::CreateNotEnoughDiamonds("DIAMONDS_TEXT_RETRY"));
        return;
    }
    balance -= DailyPlayButtons::RETRY_PRICE; // saved when the run starts, as is the attempt
    CloseToPlay();
}

// Returns true when the caller must stop. The dialog is then already hiding, with startGame still
// false, so no run follows.
bool DialogDailyChallenge::CloseIfDayIsOver() {
    const bool isOver = !DailyChallangeMananger::instance().IsChallengeStillValid(*_dailyChallengeData);
    if (isOver) {
        Hide(DialogAnimations::SlideUp);
    }
    return isOver;
}

// Counts a day once, on its first run: attempts is still 0 then, and the day before must have been
// played. With streak and record both at 4, that first run makes both 5; a later run that day
// finds attempts above 0 and adds nothing. The record is compared separately, so it also catches
// up with a streak that was raised elsewhere. Each change is saved at once.
void DialogDailyChallenge::ContinueStreak() {
    DailyChallangeMananger& daily = DailyChallangeMananger::instance();
    if (_dailyChallengeData->attempts == 0 && daily.WasPlayedOn(_dailyChallengeData->date.AddDays(-1))) {
        ++daily.dailyChallengesStreak;
        DailyChallangeMananger::Save();
    }
    if (daily.dailyChallengesStreak > daily.dailyChallengesStreakRecord) {
        daily.dailyChallengesStreakRecord = daily.dailyChallengesStreak;
        DailyChallangeMananger::Save();
    }
}

void DialogDailyChallenge::CloseToPlay() {
    // Set before Hide, so that code reacting to the closing already finds the result in place.
    startGame = true;
    Hide(DialogAnimations::SlideUp);
}

} // namespace gulpo
