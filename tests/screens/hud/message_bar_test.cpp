/*
 * Tests the bar that slides in with one message at a time while others wait in its queue. The
 * tests queue messages or progress counts, step the clock to chosen moments and compare what is on
 * screen with what the bar reports about itself. Being open and being visible are different
 * states: a message that slides out is still shown but no longer open.
 */
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "screens/hud/message_bar.h"
#include "support/game_harness.h"
#include "support/screen_contents.h"

namespace gulpo::test {
namespace {

class MessageBarTest : public testing::Test {
protected:
    MessageBarTest() { game.WaitForMenu(); }

    static MessageBar& bar() { return MessageBar::instance(); }
    static void Queue(std::string_view header) { bar().AddMessageToQueue(header, "Text", "Achievement", 1, 1); }

    GameHarness game{ReturningPlayer()};
};

TEST_F(MessageBarTest, MessagesTakeTurns) {
    Queue("First");
    Queue("Second");
    // The first message is still open at 1.1 seconds and leaving at 1.3. The second has taken its
    // place at 1.8, and the bar has left the stage by 3.3.
    game.StepSeconds(1.1);
    EXPECT_TRUE(game.ShowsText("First"));
    EXPECT_TRUE(bar().IsMessageOpen());
    EXPECT_EQ(bar().GetQueueLength(), 1);

    game.StepSeconds(0.2);
    EXPECT_TRUE(game.ShowsText("First"));
    EXPECT_FALSE(bar().IsMessageOpen()) << "it is sliding out";

    game.StepSeconds(0.5);
    EXPECT_FALSE(game.ShowsText("First"));
    EXPECT_TRUE(game.ShowsText("Second"));
    EXPECT_EQ(bar().GetQueueLength(), 0);

    game.StepSeconds(1.5);
    EXPECT_FALSE(bar().isOnStage());
}

TEST_F(MessageBarTest, ARemovedMessageFinishesSlidingInAndThenLeaves) {
    // With no message open this must have no effect on the one queued next.
    bar().RemoveMessage();
    Queue("Brief");
    game.StepSeconds(0.1);
    // Asked to leave after 0.1 seconds, the message is still open at 0.2 and gone by 0.55, well
    // before its full second is over.
    bar().RemoveMessage();
    game.StepSeconds(0.1);
    EXPECT_TRUE(bar().IsMessageOpen());
    game.StepSeconds(0.35);
    EXPECT_FALSE(bar().isOnStage());
}

TEST_F(MessageBarTest, ProgressWaitsAndThenCountsToTheExactValue) {
    // After a wait of 2 seconds the text starts at 40.0. It is between the two values at 3.0
    // seconds and shows exactly 42.5 at 3.4.
    bar().AddProgressToQueue("{0}% done", 40, 42.5f, 2, 3);
    game.StepSeconds(1.9);
    EXPECT_FALSE(bar().isOnStage());
    game.StepSeconds(0.7);
    EXPECT_TRUE(game.ShowsText("40.0% done"));
    game.StepSeconds(0.4);
    EXPECT_FALSE(game.ShowsText("40.0% done") || game.ShowsText("42.5% done"));
    game.StepSeconds(0.4);
    EXPECT_TRUE(game.ShowsText("42.5% done"));
}

TEST_F(MessageBarTest, ALongTextWrapsBesideItsBadge) {
    bar().AddMessageToQueue("Header", "Many words that could never fit on a single line of such a narrow screen",
                            "Achievement", 1, 3);
    game.StepSeconds(0.5);
    const ShownNode text = ShownNodes().back();
    EXPECT_NE(text.content.find('\n'), std::string::npos);
    EXPECT_GT(text.bounds.left(), FindSprite("Achievement")->bounds.right());
    EXPECT_NEAR(text.bounds.left(), FindText("Header")->bounds.left(), 1);
    EXPECT_LT(text.bounds.right(), engine::Screen::halfWidth());
}

TEST_F(MessageBarTest, DestroyingItDropsEverything) {
    Queue("First");
    Queue("Second");
    game.StepSeconds(0.5);
    MessageBar::Destroy();
    game.StepSeconds(0.5);
    // Both messages use this badge, so its absence covers the one on screen and the one in the
    // queue.
    EXPECT_FALSE(game.ShowsSprite("Achievement"));
}

} // namespace
} // namespace gulpo::test
