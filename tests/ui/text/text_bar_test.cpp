/*
 * Follows a bar with a delay of one second through its entrance, its exit and an early Hide, by
 * stepping time and looking for what is on screen.
 */
#include <gtest/gtest.h>

#include "support/screen_contents.h"
#include "support/ui_harness.h"
#include "ui/text/text_bar.h"

namespace gulpo::test {
namespace {

class TextBarTest : public testing::Test, public UiHarness {
protected:
    std::shared_ptr<TextBar> bar = Add<TextBar>("Daily", "5 March", "Date", engine::BLACK, engine::WHITE, 1.0f);
};

TEST_F(TextBarTest, SlidesInAfterItsDelayAndLeavesWhenHidden) {
    StepSeconds(0.9);
    EXPECT_FALSE(FindSprite("Bar"));

    StepSeconds(5);
    EXPECT_NEAR(FindSprite("Bar").value().alpha, 0.35, 0.02);
    EXPECT_NEAR(FindText("5 March").value().bounds.center().x, 0, 3);

    bar->Hide();
    // After 0.45 seconds the text is still there but far to the right; by 0.6 seconds the bar has
    // left the stage.
    StepSeconds(0.45);
    EXPECT_GT(FindText("5 March").value().bounds.center().x, 100);
    StepSeconds(0.15);
    EXPECT_FALSE(bar->isOnStage());
}

TEST_F(TextBarTest, HiddenDuringItsDelayItNeverShows) {
    bar->Hide();
    // A second Hide must change nothing.
    bar->Hide();
    Step();
    EXPECT_FALSE(bar->isOnStage());
}

} // namespace
} // namespace gulpo::test
