/*
 * Checks the calendar button: its greyed-out look, the message that unfolds beside it and the
 * shine that runs over it. The tests move time forward with StepSeconds or StepUntil and look at
 * what is shown on the screen, so the times in each test add up from the call that started the
 * animation.
 */
#include <set>

#include <gtest/gtest.h>

#include "support/screen_contents.h"
#include "support/ui_harness.h"
#include "ui/buttons/button_date.h"

namespace gulpo::test {
namespace {

class ButtonDateTest : public testing::Test, public UiHarness {
protected:
    static bool IsMessageReadable() {
        const auto message = FindText("Play today!");
        return message && message->alpha > 0.99f;
    }

    static std::string ShineFrame() {
        for (const ShownNode& node : ShownNodes()) {
            if (node.content.starts_with("Button_Shine")) {
                return node.content;
            }
        }
        return "";
    }

    std::shared_ptr<ButtonDate> button = Add<ButtonDate>("Button_Daily", "Button_Daily_Off");
};

TEST_F(ButtonDateTest, AGreyedOutDayCanStillBePressed) {
    button->SetDay(28);
    button->SetEnabled(false);
    Tap(*button);
    EXPECT_TRUE(FindText("28"));
    EXPECT_TRUE(FindSprite("Button_Daily_Off"));
    EXPECT_EQ(TimesPlayed("Button"), 1);
}

TEST_F(ButtonDateTest, TheMessageWaitsOpensHoldsAndCloses) {
    // Waits 1 second and holds for 3. The checks fall at 0.95 (still hidden), 1.4 (open), 4.25
    // (still open) and 4.8 seconds (gone).
    button->ShowMessage("Play today!", 1, 3);
    StepSeconds(0.95);
    EXPECT_FALSE(FindText("Play today!"));

    StepSeconds(0.45);
    EXPECT_TRUE(IsMessageReadable());
    EXPECT_GT(FindSprite("Bar2").value().bounds.right(), FindText("Play today!").value().bounds.right());
    StepSeconds(2.85);
    EXPECT_TRUE(IsMessageReadable());
    StepSeconds(0.55);
    EXPECT_FALSE(FindText("Play today!"));
}

TEST_F(ButtonDateTest, AMessageHiddenWhileItWaitsOpensAndClosesAtOnce) {
    // The hold of 100 seconds makes sure that only HideMessage can explain an early close.
    button->ShowMessage("Play today!", 1, 100);
    button->HideMessage();
    ASSERT_TRUE(StepUntil(IsMessageReadable, 2));
    StepSeconds(0.45);
    EXPECT_FALSE(FindText("Play today!"));
}

TEST_F(ButtonDateTest, TheShineSweepsThroughItsFramesAndPauses) {
    button->SetDoShine(true);
    std::set<std::string> frames;
    // Collects each frame name until the shine is gone. The empty name that ends the loop is in
    // the set too, so 9 means eight pictures and the gap.
    ASSERT_TRUE(StepUntil([&] { return frames.insert(ShineFrame()).first->empty(); }, 0.3));
    EXPECT_EQ(frames.size(), 9u);

    EXPECT_FALSE(StepUntil([] { return !ShineFrame().empty(); }, 0.95));
    EXPECT_TRUE(StepUntil([] { return !ShineFrame().empty(); }, 1.1));
    button->SetDoShine(false);
    EXPECT_EQ(ShineFrame(), "");
}

} // namespace
} // namespace gulpo::test
