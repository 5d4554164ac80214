/*
 * Drives the game page with a simulated finger and checks the state it reaches: when a press
 * starts a run, when lifting the finger ends one, and what is drawn afterwards. The tests step the
 * frames themselves, so each time limit is pinned from both sides by a check shortly before it and
 * one shortly after.
 */
#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

using enum GamePageStates;

constexpr engine::Vec2 THUMB = GameHarness::THUMB;

TEST(PageGameTest, AnEarlyFingerStartsTheRunOnlyOnceTheMenuHasSettled) {
    DialogHarness game;
    game.StartRun();
    game.LetGo();
    game.WaitForState(Idle);
    // The finger goes down as soon as the page is idle and is never lifted, so the run must start
    // by itself about two seconds later.
    game.Press(THUMB);
    game.StepSeconds(1.9);
    EXPECT_EQ(game.state(), Idle);
    game.StepSeconds(0.2);
    EXPECT_EQ(game.state(), Starting);
}

TEST(PageGameTest, AFingerThatStaysDownAfterABiteStartsNothing) {
    DialogHarness game;
    game.StartRun();
    // Ends the run directly, with the finger from StartRun() still down.
    game.page().game().GameOver();
    game.WaitForMenu();
    game.StepSeconds(1);
    EXPECT_EQ(game.state(), Idle);
}

TEST(PageGameTest, AFingerMayOnlySlipBrieflyAndNotFar) {
    struct Case {
        int framesUp;
        float distance;
        bool screenshotMode;
        bool survives;
    };
    DialogHarness game;
    // Without screenshot mode, 14 frames and a distance of 20 are forgiven, while 18 frames or a
    // distance of 21 alone ends the run. Screenshot mode lifts both limits.
    for (const Case& test :
         {Case{14, 20, false, true}, Case{18, 0, false, false}, Case{2, 21, false, false}, Case{30, 60, true, true}}) {
        game.StartRun();
        Core::screenshotMode = test.screenshotMode;
        game.Release();
        game.Step(test.framesUp);
        game.Press(THUMB + engine::Vec2(test.distance, 0));
        game.Step();
        EXPECT_EQ(game.state(), test.survives ? Playing : Ending) << test.framesUp << " frames, " << test.distance;

        // The flag is static and would carry over into the next case. It also has to be off before
        // LetGo(), because a run that outlives a lifted finger would never bring up the menu
        // awaited here.
        Core::screenshotMode = false;
        game.LetGo();
        game.WaitForMenu();
    }
}

TEST(PageGameTest, TheBorderShowsForTheSecondAfterALostRun) {
    DialogHarness game;
    game.StartRun();
    EXPECT_FALSE(game.ShowsSprite("Border"));
    game.LetGo();
    game.StepSeconds(0.9);
    EXPECT_TRUE(game.ShowsSprite("Border"));
    game.StepSeconds(0.2);
    EXPECT_FALSE(game.ShowsSprite("Border"));
    EXPECT_EQ(game.state(), GameOver);
}

} // namespace
} // namespace gulpo::test
