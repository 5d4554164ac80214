/*
 * Tests the bar that shows the diamond balance: how its number approaches the real one, when it is
 * visible, and what collecting a diamond does to the records, the picture and the sound. The
 * fixture starts at the menu with 990 diamonds. Tests that collect go into the tutorial first,
 * because they need the game's clock to run.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "gameplay/monsters/diamond.h"
#include "platform/audio/audio.h"
#include "platform/device/screen.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/message_bar.h"
#include "support/game_harness.h"
#include "support/screen_contents.h"

namespace gulpo::test {
namespace {

class DiamondBarTest : public testing::Test {
protected:
    DiamondBarTest() { game.WaitForMenu(); }

    static DiamondBar& bar() { return DiamondBar::instance(); }

    /// Where the game's clock runs, but nothing can bite.
    void WaitInTutorial() {
        game.Tap(GameHarness::THUMB);
        game.WaitForState(GamePageStates::Tutorial);
    }

    static void Collect() { bar().DiamondCollected(*std::make_shared<Diamond>()); }

    GameHarness game{ReturningPlayer([] { Stats::instance().diamondsBalance = 990; })};
};

TEST_F(DiamondBarTest, TheNumberWalksToTheBalanceAndTheTabMakesRoom) {
    bar().ShowDiamond(DiamondBar::UNTIL_HIDDEN, 0);
    game.StepSeconds(0.5);
    // The number moves by 5 while the gap is wide and by 1 near the end: from 990 to 1,002 the gap
    // shrinks from 12 to 7, 2, 1 and 0. The second row counts down the same way and then stays at
    // 995.
    for (const auto& [balance, steps] : {std::pair{1002, std::array{"x995", "x1,000", "x1,001", "x1,002"}},
                                         std::pair{995, std::array{"x997", "x996", "x995", "x995"}}}) {
        Stats::instance().diamondsBalance = balance;
        for (const char* text : steps) {
            game.Step();
            ASSERT_TRUE(game.ShowsText(text)) << text;
            // The right edge keeps its distance from the screen's edge, so a longer number has to
            // grow to the left.
            EXPECT_NEAR(FindText(text)->bounds.right(), engine::Screen::halfWidth() - 5, 0.1f);
        }
    }
}

TEST_F(DiamondBarTest, ItShowsAfterItsDelayAndGivesWayToAMessage) {
    bar().ShowDiamond(4, 1);
    game.StepSeconds(0.9);
    EXPECT_FALSE(game.ShowsText("x990"));
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.ShowsText("x990"));

    MessageBar::instance().AddMessageToQueue("Header", "Text", "Achievement", 1, 1);
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.ShowsText("x990"));
    // The message has left by now, 3.4 seconds in, and the bar is back. Its delay of 1 and its 4
    // seconds have both run out at the last check, 5.4 seconds in.
    game.StepSeconds(1.5);
    EXPECT_TRUE(game.ShowsText("x990"));
    game.StepSeconds(2);
    EXPECT_FALSE(game.ShowsText("x990"));
}

TEST_F(DiamondBarTest, ADiamondIsCreditedAtOnceAndCountedWhenItsCopyHasArrived) {
    WaitInTutorial();
    Collect();
    EXPECT_EQ(Stats::instance().diamondsBalance, 991);
    EXPECT_EQ(Stats::instance().diamondsCollectedGame, 1);
    EXPECT_EQ(Stats::instance().diamondsCollectedTotal, 1);

    game.Step();
    const engine::Node& copy = *FindSprite("Diamond_Flash").value().node;
    game.StepSeconds(0.6);
    // The copy has reached the bar's icon, yet the number waits a little longer, although the
    // balance was raised at once.
    EXPECT_LT(glm::distance(copy.LocalToGlobal({0, 0}), FindSprite("Diamond")->bounds.center()), 1);
    EXPECT_TRUE(game.ShowsText("x990"));
    game.StepSeconds(0.3);
    EXPECT_TRUE(game.ShowsText("x991"));
    EXPECT_FALSE(copy.isOnStage());
}

TEST_F(DiamondBarTest, DiamondsInQuickSuccessionChimeHigher) {
    WaitInTutorial();
    // Each pickup within a second of the last raises the pitch by 0.1, up to 1.1. A pause of 2.1
    // seconds starts again at 0.8.
    for (const auto& [pause, pitch] : {std::pair{0.0, 0.8f}, {1, 0.9f}, {1, 1}, {1, 1.1f}, {1, 1.1f}, {2.1, 0.8f}}) {
        game.StepSeconds(pause);
        Collect();
        EXPECT_NEAR(engine::Audio::instance().Find("Diamond").pitch(), pitch, 1e-4f);
    }
}

} // namespace
} // namespace gulpo::test
