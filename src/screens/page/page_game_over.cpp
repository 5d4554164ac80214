/*
 * Leads from the end of a run back to the menu in three actions. Action3 records the run and
 * enters Ending; when that second is over, Action4 closes the jaws and sets up the result; when
 * they are shut, Action8 clears the game away behind them. After a daily or challenge run it also
 * reopens the dialog for that mode.
 */
#include <cmath>

#include "core/app/gulpo_main.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/scenery/background.h"
#include "gameplay/splatters/splatters.h"
#include "platform/storage/number_format.h"
#include "screens/dialogs/challenges/dialog_challenges.h"
#include "screens/dialogs/daily/dialog_daily_challenge.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/message_bar.h"
#include "screens/hud/score_board.h"
#include "screens/mascot/monster.h"
#include "screens/menu/menu.h"
#include "screens/page/date_badge.h"
#include "screens/page/game_over_banners.h"
#include "screens/page/page_game.h"
#include "screens/page/run_records.h"
#include "screens/page/screen_border.h"
#include "services/achievements/local_achievements.h"
#include "services/ads/ads_manager.h"
#include "services/rating/rate_manager.h"

namespace gulpo {
namespace {

/// Until the jaws have slammed shut.
constexpr float RESULT_DELAY = 0.5f;

constexpr float NOTABLE_PROGRESS = 0.2f; // percent
constexpr float COMPLETION_DELAY = 2;
constexpr float LATE_COMPLETION_DELAY = 3.1f; // after a medal or a dialog has come down
constexpr float COMPLETION_SHOW_TIME = 3;

/// Tells how much of the whole game is complete, when that has moved enough to be worth a message.
void AnnounceCompletion(GameModes mode) {
    Stats& stats = Stats::instance();
    const float before = stats.lastReportedCompletionPercentage;
    const float now = LocalAchievements::instance().CalcCompletion();
    const bool hasMedal = ScoreBoard::instance().HasMedal();
    // Steps below the threshold are not lost, as the reported value only changes with a message.
    // From 40.0, a run to 40.1 stays quiet and a later one to 40.3 is announced.
    const bool isNotable = now >= 100 || std::abs(now - before) > NOTABLE_PROGRESS || hasMedal;
    // A message whose two numbers read the same would say nothing. Even with a medal, 40.31 to
    // 40.34 is left out, and so is a game that was already reported as 100.
    if (!isNotable || engine::FormatTenths(now) == engine::FormatTenths(before)) {
        return;
    }

    MessageBar& messages = MessageBar::instance();
    // Behind another message the queue already makes it wait, so it needs no delay of its own.
    const bool followsAnother = messages.IsMessageOpen() || messages.GetQueueLength() > 0;
    const float delay = hasMedal || mode != GameModes::Normal ? LATE_COMPLETION_DELAY : COMPLETION_DELAY;
    messages.AddProgressToQueue(Text("GAME_COMPLETION_MESSAGE_BAR"), before, now, followsAnother ? 0 : delay,
                                COMPLETION_SHOW_TIME);
    stats.lastReportedCompletionPercentage = now;
    Stats::Save();
}

void ShowResult(GameModes mode) {
    const bool interstitialShown = AdsManager::instance().ShowInterstitial(/*forced=*/false);
    Menu& menu = Menu::instance();
    // Must empty the menu before the banners are chosen, since they count the buttons in it.
    menu.Reset();
    ScoreBoard::instance().ShowGameOver(mode, RESULT_DELAY);
    if (mode == GameModes::Normal) {
        AddExtraButtonsToGameOverMenu(menu);
        ScoreBoard::instance().AddMedal();
        // One interruption is enough: no rating dialog after an interstitial, nor beside a banner
        // that asks for the same.
        if (!interstitialShown && !menu.HasExtraButton(ButtonExtraTypes::Rate)) {
            RateManager::instance().ShowRateDialog(/*force=*/false);
        }
    }
    DiamondBar::instance().ShowDiamond(DiamondBar::UNTIL_HIDDEN, RESULT_DELAY);
    AdsManager::instance().CreateBanner();
    // Comes after AddMedal, because it asks the score board whether there is a medal.
    AnnounceCompletion(mode);
}

} // namespace

// A cleared challenge is the one ending without the red flash and border. It still spends the same
// second in Ending.
void PageGame::Action3() {
    const bool cleared = _game->mode() == GameModes::Challenge && _game->cleared();
    RecordRun(_game->mode(), cleared);
    SoundPlayer::instance().StopMusic();
    if (cleared) {
        Menu::instance().UpdateButtons();
    } else {
        GulpoMain::instance().FlashRed();
        _border->Show();
    }
    Enter(GamePageStates::Ending);
}

void PageGame::Action4() {
    LocalAchievements::instance().Check(/*forceReport=*/false);
    Splatters::Save();
    _monsterContainer->AddChild(Monster::instance());
    Monster::instance().Close(/*showLogo=*/false);
    DiamondBar::instance().autoUpdateBalance = true;
    PlayMenuMusic();
    ShowResult(_game->mode());
    Enter(GamePageStates::GameOver);
}

// Runs only once the jaws are shut, so the game does not vanish in plain sight.
void PageGame::Action8() {
    _game->CleanUp();
    _game->RemoveFromContainer();
    Background::instance().Disable();
    Core::touched = false; // a finger that has stayed down must be lifted before it can start another run
    _dateBadge->Hide();
    // Host would overwrite a dialog that is already there.
    if (!_dialog) {
        ReopenPlayDialog();
    }
    Enter(GamePageStates::Idle);
}

// A normal run has no dialog to return to, so only the menu comes back.
void PageGame::ReopenPlayDialog() {
    if (_game->mode() == GameModes::Daily && Core::currentDailyChallange) {
        OpenPlayDialog(
            std::make_shared<DialogDailyChallenge>(Core::currentDailyChallange, /*rulesDialogAllowed=*/false));
    } else if (_game->mode() == GameModes::Challenge && Core::activeChallenge) {
        OpenPlayDialog(std::make_shared<DialogChallenges>());
    }
}

} // namespace gulpo
