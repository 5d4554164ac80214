/*
 * Plays the first easy challenge through the menus, once to a failure and once to the finish line.
 * StartFirst picks it in the dialog and starts the run, and ExpectVerdict waits for the message
 * and the return to the dialog. Both tests then relaunch the game, so that the last checks read
 * what was saved.
 */
#include <gtest/gtest.h>

#include "contraptions/challenges/challenges_data.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

using enum GamePageStates;

class ChallengeRunJourney : public testing::Test {
protected:
    // Looked up on each call, so the checks after a relaunch do not hold on to an entry from
    // before it.
    static ChallengeInfo& First() { return *ChallengesData::instance().GetChallengeInfo("EASY", "1"); }

    void StartFirst() {
        game.OpenDialog("Button_Challenges");
        game.TapText("1");
        game.StartRun();
    }

    void ExpectVerdict(std::string_view textKey) {
        game.WaitForState(GameOver);
        // The verdict has to be on screen before the dialog opens, hence this order of checks.
        game.StepSeconds(1.4);
        EXPECT_TRUE(game.ShowsText(Text(textKey)));
        EXPECT_EQ(game.WaitForDialog().dialogId, "DialogChallenges");
    }

    DialogHarness game;
};

TEST_F(ChallengeRunJourney, TheBestScoreOfAFailedAttemptIsKept) {
    StartFirst();
    EXPECT_EQ(Core::activeSeed, First().seed);
    EXPECT_TRUE(game.ShowsSprite("Progress_Bar"));
    // Sets the score directly, so the expected best score does not depend on how the run went.
    Stats::instance().scoreGame = 33;
    game.LetGo();
    EXPECT_TRUE(game.ShowsSprite("Border"));
    ExpectVerdict("CHALLENGE_TRY_AGAIN");

    game.Relaunch();
    game.WaitForMenu();
    EXPECT_EQ(First().bestScore, 33);
    EXPECT_FALSE(First().isCleared());
}

TEST_F(ChallengeRunJourney, ReachingTheFinishLineClearsItWithoutARedBorder) {
    First().length = 5; // the line comes before the first monster
    StartFirst();
    game.WaitForState(Ending);
    EXPECT_TRUE(game.page().game().cleared());
    EXPECT_FALSE(game.ShowsSprite("Border"));
    game.Release();
    ExpectVerdict("CHALLENGE_CLEARED");

    game.Relaunch();
    game.WaitForMenu();
    EXPECT_EQ(First().clearCount, 1);
    EXPECT_FALSE(game.ShowsText("0%"));

    // The relaunch forgets the chosen challenge, so this is an ordinary run without a progress
    // bar.
    game.StartRun();
    EXPECT_FALSE(game.ShowsSprite("Progress_Bar"));
}

} // namespace
} // namespace gulpo::test
