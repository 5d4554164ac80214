/*
 * Follows a daily challenge from its dialog through the run and back, with midnight as the main
 * difficulty. The fixture starts the clock half an hour before the end of 5 March 2025, so one
 * call to PassMidnight brings the next day. RegainFocus stands for the player coming back to the
 * app, which is when an open dialog of yesterday gets closed. The tests compare the entries for
 * the 5th and the 6th to see which day a run was credited to.
 */
#include <gtest/gtest.h>

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

using enum GamePageStates;

class DailyRunJourney : public testing::Test {
protected:
    static const DailyChallengeData& March(int day) {
        return *DailyChallangeMananger::instance().GetChallengeDataForDate({2025, 3, day});
    }

    // An hour on from 23:30 is 00:30 on 6 March. The clock alone moves; the app is not told.
    void PassMidnight() { game.services().AdvanceClock(3600); }
    void RegainFocus() { game.application().NotifyFocus(true); }

    // The setup turns the rules off, so that the button leads straight to the dialog with PLAY.
    DialogHarness game{[] { Settings::instance().dontShowDailyChallengeRules = true; }, {.now = "2025-03-05T23:30:00"}};
};

TEST_F(DailyRunJourney, ARunLeadsBackToItsDialog) {
    game.OpenDialog("Button_Daily");
    game.TapText(Text("PLAY"));
    game.StartRun();
    EXPECT_EQ(Core::activeSeed, March(5).GetSeed());
    EXPECT_TRUE(game.ShowsSprite("Date") && game.ShowsText("5"));

    Stats::instance().scoreGame = 77;
    game.LetGo();
    game.WaitForState(GameOver);
    game.StepSeconds(1.4);
    EXPECT_TRUE(game.ShowsText(Text("CHALLENGE_RESULT")));
    EXPECT_EQ(game.dialogId(), "") << "there is time to read the result";

    EXPECT_EQ(game.WaitForDialog().dialogId, "DialogDailyChallenge");
    EXPECT_TRUE(game.ShowsText(Text("YOUR_SCORE", 77)));
    game.Close();
    game.WaitForMenu();
    EXPECT_TRUE(game.ShowsSprite("Menu_Monsters/Logo"));
    EXPECT_FALSE(game.ShowsSprite("Date") || game.ShowsText("77"));

    game.Relaunch();
    game.WaitForMenu();
    EXPECT_EQ(March(5).record, 77);
    EXPECT_EQ(March(5).attempts, 1);
}

TEST_F(DailyRunJourney, WithTheMenuOpenOverMidnightTheButtonOpensTheNewDay) {
    game.OpenDialog("Button_Daily");
    game.Close();
    PassMidnight();
    game.OpenDialog("Button_Daily");
    game.TapText(Text("PLAY"));
    game.StartRun();
    EXPECT_EQ(Core::activeSeed, March(6).GetSeed());
    // Opening yesterday's dialog without playing must not count as an attempt.
    EXPECT_EQ(March(5).attempts, 0);
}

TEST_F(DailyRunJourney, ARunKeepsItsDayFromBeingChosenUntilItIsRecorded) {
    game.OpenDialog("Button_Daily");
    game.TapText(Text("PLAY"));
    PassMidnight();
    RegainFocus();
    // Regains focus in each state on the way to the run, since any of these moments could swap the
    // chosen day for the new one.
    for (const GamePageStates state : {Starting, Tutorial}) {
        game.WaitForState(state);
        RegainFocus();
    }
    game.StartRun();
    RegainFocus();
    Stats::instance().scoreGame = 77;
    game.LetGo();
    game.WaitForDialog();
    game.Step();

    EXPECT_EQ(March(5).attempts, 1);
    EXPECT_EQ(March(5).record, 77);
    // With the result recorded under the 5th, the current challenge may move on to the 6th, whose
    // record must still be untouched.
    EXPECT_EQ(Core::currentDailyChallange.get(), &March(6));
    EXPECT_EQ(March(6).record, 0);
}

TEST_F(DailyRunJourney, ComingBackTheNextDayClosesYesterdaysDialog) {
    game.OpenDialog("Button_Daily");
    // The same event before midnight must leave the dialog open, so it is the change of day that
    // closes it below.
    RegainFocus();
    game.Settle();
    EXPECT_EQ(game.dialogId(), "DialogDailyChallenge");

    PassMidnight();
    RegainFocus();
    game.Settle();
    EXPECT_EQ(game.dialogId(), "");
    EXPECT_EQ(game.state(), Idle);
}

} // namespace
} // namespace gulpo::test
