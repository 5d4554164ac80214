/*
 * Takes the game page from a chosen mode to a run in progress. One action for each mode clears the
 * stage, sets the seed and hands over to a shared start, which leaves the page in its Starting
 * state. A later action goes on to Playing, directly or by way of Tutorial. The last part swaps an
 * expired daily challenge for today's.
 */
#include "contraptions/challenges/challenge_info.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/scenery/background.h"
#include "gameplay/scenery/tutorial_hand.h"
#include "gameplay/splatters/splatters.h"
#include "platform/scene/tween.h"
#include "screens/dialogs/daily/dialog_daily_challenge.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/score_board.h"
#include "screens/mascot/monster.h"
#include "screens/menu/menu.h"
#include "screens/page/date_badge.h"
#include "screens/page/page_game.h"
#include "services/ads/ads_manager.h"

namespace gulpo {

void PageGame::Action1() {
    ClearStageForPlay();
    Splatters::instance().AgeSplatters();
    Core::activeSeed = QVRandom::Int();
    StartNewGame(GameModes::Normal);
}

void PageGame::Action5() {
    ClearStageForPlay();
    // Core::currentDailyChallange must be set before this runs, since both the badge and the seed
    // are read through it.
    _dateBadge->Show(Core::currentDailyChallange->date.day());
    Core::activeSeed = Core::currentDailyChallange->GetSeed();
    StartNewGame(GameModes::Daily);
}

void PageGame::Action10() {
    ClearStageForPlay();
    const int seed = Core::activeChallenge->seed;
    // A negative seed, such as -1, draws a new number for each start. From 0 upwards the seed is
    // fixed, so 0 does not count as missing.
    Core::activeSeed = seed < 0 ? QVRandom::Int() : seed;
    StartNewGame(GameModes::Challenge);
}

void PageGame::ClearStageForPlay() {
    DiamondBar::instance().HideDiamond();
    Menu::instance().Close(/*instant=*/false);
    ScoreBoard::instance().ShowGame();
    AdsManager::instance().DestroyBanner();
}

void PageGame::StartNewGame(GameModes gameMode) {
    SoundPlayer::instance().StopMusic();
    Monster::instance().Open();
    _game->StartNewGame(gameMode);
    _gameContainer->AddChild(_game);
    Background::instance().Enable();
    Enter(GamePageStates::Starting);
}

void PageGame::Action2() {
    Monster::instance().RemoveFromContainer();
    DiamondBar::instance().autoUpdateBalance = false;
    // When Core::touched is already set, the hand is never added. Otherwise the page stays in
    // Tutorial until Action9 hides the hand and enters Playing.
    if (Core::touched) {
        Enter(GamePageStates::Playing);
    } else {
        ShowTutorial();
        Enter(GamePageStates::Tutorial);
    }
}

void PageGame::Action9() {
    HideTutorial();
    Enter(GamePageStates::Playing);
}

void PageGame::ShowTutorial() {
    _tutorialHand->Reset();
    GulpoMain::stageGui->AddChild(_tutorialHand);
    _tutorialHand->MoveBehind(ScoreBoard::instance());
    _tutorialHand->Show();
}

void PageGame::HideTutorial() {
    // The fade also takes the hand off the stage at its end, which is why ShowTutorial adds it
    // again each time.
    engine::Tween(*_tutorialHand, engine::TweenProperty::Alpha, 0, 0.2f, {.removeWhenDone = true});
}

/// From the moment it is chosen, and perhaps paid for, until its result has been recorded.
bool PageGame::IsDailyRunUnderWay() const {
    if (const auto* daily = dynamic_cast<const DialogDailyChallenge*>(dialog())) {
        return daily->startGame;
    }
    return _game->mode() == GameModes::Daily &&
           (state() == GamePageStates::Starting || state() == GamePageStates::Tutorial ||
            state() == GamePageStates::Playing);
}

void PageGame::CheckIfCurrentDailyChallengeIsStillValid(bool closeDailyChallengeDialogIfOpen) {
    // RecordRun books the score through Core::currentDailyChallange when the run ends, so a swap
    // during the run would credit the score to another day.
    if (IsDailyRunUnderWay()) {
        return;
    }
    DailyChallangeMananger& days = DailyChallangeMananger::instance();
    // Without a current challenge none is fetched here; only the menu button is brought up to
    // date.
    if (Core::currentDailyChallange && !days.IsChallengeStillValid(*Core::currentDailyChallange)) {
        Core::currentDailyChallange = days.GetTodaysChallengeData();
        if (closeDailyChallengeDialogIfOpen && dynamic_cast<DialogDailyChallenge*>(dialog())) {
            _dialog->Hide(DialogAnimations::SlideUp);
        }
    }
    Menu::instance().UpdateDailyChallengeButton();
}

} // namespace gulpo
