/*
 * Follows the daily challenge dialog through its tries, its price, its calendar, its leaderboard
 * and its rules. The fixture plays a first day, moves the clock on by one and puts scripted scores
 * in place of the real service; Open() then sets today's tries and diamonds and opens the dialog.
 * Tests that call Load() on a record do so to compare what was saved with what was in memory.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/time.h"
#include "screens/dialogs/daily/daily_leaderboard.h"
#include "services/scores/scores_and_achievements_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

constexpr double DAY = 24 * 60 * 60;

DailyChallangeMananger& Daily() {
    return DailyChallangeMananger::instance();
}

/// Answers each load with one row to a list, or with a failure, as soon as anybody asks whether it has finished.
class ScriptedScores final : public ScoresAndAchievementsManager {
public:
    // Notes every request, whatever its force flag, so the tests can count how often the dialog
    // really asks. A failure leaves the score set as it was.
    void LoadScores(Leaderboards leaderboard, LeaderboardTimeScopes timeScope, bool /*force*/) override {
        loads.emplace_back(leaderboard, timeScope);
        _scoreLoadState = failing ? ScoreLoadStates::Error : ScoreLoadStates::GlobalScores;
        if (!failing) {
            ScoreSet& set = GetScoreSet(leaderboard);
            set.friendScores = {{.score = 1'200, .alias = "Friend"}};
            set.globalScores = {{.score = 3'400, .alias = "Stranger"}};
            set.lastScoreLoadTime = static_cast<float>(engine::Time::timeSinceStart());
        }
    }

    void CheckForFinished() override { _scoreLoadState = ScoreLoadStates::Done; }

    bool failing = false;
    std::vector<std::pair<Leaderboards, LeaderboardTimeScopes>> loads;
};

/// On Wednesday the 5th, for a player who played on Tuesday.
class DailyDialog : public testing::Test {
protected:
    DailyDialog() {
        // This returns the data of the current day, so Tuesday's result has to be written before
        // the clock moves on.
        const auto tuesday = Daily().GetTodaysChallengeData();
        tuesday->attempts = 1;
        tuesday->record = 321;
        Daily().dailyChallengesStreak = 1;
        game.services().AdvanceClock(DAY);
        game.Step();
        engine::Singleton<ScoresAndAchievementsManager>::Set(scores);
    }

    // Overwrites today's tries and the balance, with zeros by default, even when a test opens the
    // dialog a second time.
    void Open(int attempts = 0, int diamonds = 0) {
        Daily().GetTodaysChallengeData()->attempts = attempts;
        Stats::instance().diamondsBalance = diamonds;
        game.OpenDialog("Button_Daily");
        game.Settle();
    }

    /// Until the dialog is back.
    void FinishRun() {
        game.StartRun();
        game.LetGo();
        game.WaitForDialog();
    }

    static std::string RetryText() { return "x50 " + Text("RETRY"); }

    // With the rules switched off, opening leads straight to the challenge. The tests about the
    // rules switch them on again.
    DialogHarness game{[] { Settings::instance().dontShowDailyChallengeRules = true; }, {.now = "2025-03-04T12:00:00"}};
    std::shared_ptr<ScriptedScores> scores = std::make_shared<ScriptedScores>();
};

TEST_F(DailyDialog, GivesTwoFreeTriesAndAPaidOneAndCountsEachOnce) {
    Open(0, 120);
    for (int freeTry = 0; freeTry < 2; ++freeTry) {
        // The second tap of the pair must not start or count another try.
        game.DoubleTapText(Text("PLAY"));
        FinishRun();
        // Tuesday's streak of 1 and today make 2. The second try on the same day must not make it
        // 3.
        EXPECT_TRUE(game.ShowsText(Text("DAILY_STREAK", 2)));
    }
    // Read after the free runs, so that the difference below is the price alone.
    const int balance = Stats::instance().diamondsBalance;
    game.DoubleTapText(RetryText());
    EXPECT_EQ(Stats::instance().diamondsBalance, balance - 50);
    FinishRun();
    EXPECT_FALSE(game.ShowsText(Text("PLAY")) || game.ShowsText(RetryText()) || game.ShowsSprite("Button_Help"));

    Stats::Load();
    DailyChallangeMananger::Load();
    EXPECT_EQ(Stats::instance().diamondsBalance, balance - 50);
    // Two free tries and the paid one.
    EXPECT_EQ(Daily().GetTodaysChallengeData()->attempts, 3);
    EXPECT_EQ(Daily().dailyChallengesStreakRecord, 2);
}

TEST_F(DailyDialog, SellsTheThirdTryForNoLessThanFiftyDiamonds) {
    Open(2, 49);
    game.TapText(RetryText());
    game.Settle();
    // With 49 diamonds the tap brings up a message instead of a run, and nothing is taken. Exactly
    // 50 is enough and leaves 0.
    game.Choose("OK");
    EXPECT_EQ(game.topDialogId(), "DialogDailyChallenge");
    EXPECT_EQ(Stats::instance().diamondsBalance, 49);

    Stats::instance().diamondsBalance = 50;
    game.TapText(RetryText());
    game.StartRun();
    EXPECT_EQ(Stats::instance().diamondsBalance, 0);
}

TEST_F(DailyDialog, StartsAndChargesNothingOnceItsDayIsOver) {
    for (const int attempts : {0, 2}) {
        Open(attempts, 50);
        const int streakRecord = Daily().dailyChallengesStreakRecord;
        // The finger goes down while the day still lasts and lifts after it has ended, so the
        // check has to come when the button acts, not when the dialog opens. A count of 0 tries
        // the free button and 2 the paid one.
        game.Press(FindText(attempts == 0 ? Text("PLAY") : RetryText())->bounds.center());
        game.Step();
        game.services().AdvanceClock(DAY);
        game.Release();
        game.Settle();

        EXPECT_EQ(game.topDialogId(), "");
        EXPECT_EQ(game.state(), GamePageStates::Idle);
        EXPECT_EQ(Stats::instance().diamondsBalance, 50);
        EXPECT_EQ(Daily().dailyChallengesStreakRecord, streakRecord);
        // This is the new day's data, which must not be charged with the try that never began.
        EXPECT_EQ(Daily().GetTodaysChallengeData()->attempts, 0);
    }
}

TEST_F(DailyDialog, ShowsEarlierDaysThatHaveAScoreWithoutThePlayButton) {
    Open();
    // Day 3 has no score, so the tap leaves today selected, play button included.
    game.TapText("3");
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.ShowsText(Text("PLAY")));

    game.TapText("4");
    game.StepSeconds(2.5);
    EXPECT_TRUE(game.ShowsText(Text("YOUR_SCORE", 321)));
    EXPECT_FALSE(game.ShowsText(Text("PLAY")));
    EXPECT_NEAR(FindSprite("Pointer")->bounds.center().x, FindText("4")->bounds.center().x, 0.1);

    game.TapText("5");
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.ShowsText(Text("YOUR_SCORE", "-")));
    EXPECT_TRUE(game.ShowsText(Text("PLAY")));
    // An earlier day is asked for with the weekly scope and today with the daily one. Tuesday
    // comes first because today's board had not yet been requested when day 4 was tapped.
    EXPECT_EQ(scores->loads, (decltype(scores->loads){{Leaderboards::Tuesday, LeaderboardTimeScopes::Weekly},
                                                      {Leaderboards::Wednesday, LeaderboardTimeScopes::Daily}}));
}

TEST_F(DailyDialog, LoadsItsBoardEvenAfterALoadThatNobodyFinishedAndRemembersTheScope) {
    // Leaves a load that nobody has asked about, so the manager is not done when the dialog opens.
    // The dialog still has to request its own board.
    scores->LoadScores(Leaderboards::Best_Score, LeaderboardTimeScopes::AllTime, false);
    Open();
    game.StepSeconds(1.5);
    EXPECT_TRUE(game.ShowsSprite("Progress"));
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.ShowsText("Friend") && game.ShowsText("1,200"));
    EXPECT_FALSE(game.ShowsSprite("Progress"));

    game.TapSprite("Button_Switch");
    game.Close();
    Open();
    EXPECT_TRUE(game.ShowsText(Text("BEST_SCORES_GLOBAL")) && game.ShowsText("Stranger"));
    // One load from above and one from the dialog: reopening it uses the scores that are already
    // there.
    EXPECT_EQ(scores->loads.size(), 2);
}

TEST_F(DailyDialog, SaysSoWhenTheBoardCannotBeLoaded) {
    scores->failing = true;
    Open();
    game.StepSeconds(3);
    EXPECT_FALSE(game.ShowsSprite("Progress"));
    EXPECT_TRUE(std::ranges::any_of(game.Texts(), [](const auto& text) { return text.content.starts_with("Can't"); }));
    // The failed load is not repeated within these three seconds.
    EXPECT_EQ(scores->loads.size(), 1);
}

TEST_F(DailyDialog, OpensWithTheRulesUntilTheyAreSwitchedOff) {
    Settings::instance().dontShowDailyChallengeRules = false;
    Open();
    ASSERT_EQ(game.topDialogId(), "DialogDailyRules");
    game.TapSprite("Checkbox_Off");
    EXPECT_TRUE(game.ShowsSprite("Checkbox_On"));
    // The first closes the rules, the second the challenge dialog beneath them.
    game.Close();
    game.Close();

    Settings::Load();
    Open();
    EXPECT_EQ(game.topDialogId(), "DialogDailyChallenge");
}

TEST_F(DailyDialog, ShowsTheRulesOnceThoughHelpWasTappedWhileItCameIn) {
    Settings::instance().dontShowDailyChallengeRules = false;
    game.TapMenuButton("Button_Daily");
    game.StepSeconds(0.15);
    // The rules are due to open by themselves, and help is tapped before the dialog has finished
    // opening. Both lead to the same dialog, which must be there once.
    ASSERT_EQ(game.page().dialog()->state(), DialogStates::Opening);
    game.Press(game.Sprites("Button_Help").front().bounds.center());
    game.Release();
    game.Settle();
    const std::vector<Dialog*> dialogs = DialogHarness::Dialogs();
    EXPECT_EQ(std::ranges::count(dialogs, std::string("DialogDailyRules"), &Dialog::dialogId), 1);
}

} // namespace
} // namespace gulpo::test
