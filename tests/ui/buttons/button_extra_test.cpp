/*
 * Checks the banner that offers rewards, gifts and links: the order of its parts in each language,
 * its taps, its opening and closing, and its countdown. ShowBanner puts up one fully opened
 * banner, and Contents reads it back from the screen as a line of words. Animations go through
 * RunFor, because the banner has an Update of its own that the tests call by hand.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/text/text_manager.h"
#include "services/gifts/free_gift_manager.h"
#include "support/screen_contents.h"
#include "support/ui_harness.h"
#include "ui/buttons/button_extra.h"
#include "ui/text/qv_label.h"

namespace gulpo::test {
namespace {

using enum ButtonExtraTypes;

class ButtonExtraTest : public testing::Test, public UiHarness {
protected:
    // Empties the stage first, since Contents reads everything that is shown. The banner opens
    // instantly, so its parts are at rest when this returns.
    void ShowBanner(ButtonExtraTypes type) {
        stage().RemoveAllChildren();
        banner = Add<ButtonExtra>(type, 20);
        banner->Open(true, 0);
    }

    // The condition moves the banner on by one frame and returns false, so StepUntil runs for the
    // whole time. RunFor(0) counts on the condition being asked at least once.
    void RunFor(double seconds) {
        StepUntil(
            [this] {
                banner->Update(static_cast<float>(FRAME_TIME));
                return false;
            },
            seconds);
    }

    /// What stands on the bar, from left to right, with "text" for the main text.
    std::string Contents() const {
        // Drops the bar itself and sorts the rest by left edge, so the result follows the screen
        // and not the order of the children. The limits of -160 and 160 are the edges of the
        // 320-point screen.
        std::vector<ShownNode> nodes = ShownNodes();
        std::erase_if(nodes, [](const ShownNode& node) { return node.content == "Bar"; });
        std::ranges::sort(nodes, {}, [](const ShownNode& node) { return node.bounds.x; });
        std::string contents;
        for (const ShownNode& node : nodes) {
            EXPECT_GE(node.bounds.left(), -160);
            EXPECT_LE(node.bounds.right(), 160);
            contents += (contents.empty() ? "" : " ") + (node.node == banner->text() ? "text" : node.content);
        }
        return contents;
    }

    std::shared_ptr<ButtonExtra> banner;
};

TEST_F(ButtonExtraTest, EachKindReadsInItsLanguagesOrderAndOnlyOffersCanBeTapped) {
    struct Case {
        ButtonExtraTypes type;
        std::string language;
        std::string contents;
    };
    // The same kind appears under several languages where the order differs: Spanish puts the text
    // before the amount, and Japanese ToGo adds a colon as a node of its own.
    const std::vector<Case> cases{
        {None, "English", ""},
        {WatchVideo, "English", "text Diamond Banner_Watch"},
        {VideoReward, "Japanese", "20 Diamond text"},
        {VideoReward, "Spanish", "text 20 Diamond"},
        {Unlock, "Russian", "text Banner_Gift"},
        {Facebook, "German", "text Banner_Facebook"},
        {Rate, "French", "text Banner_Rate"},
        {FreeGift, "Dutch", "text Banner_Gift"},
        {NextFreeGift, "English", "text"},
        {ToGo, "English", "20 Diamond text"},
        {ToGo, "Spanish", "text 20 Diamond"},
        {ToGo, "Japanese", "text Diamond ： 20"},
        {ShareWithReward, "Italian", "text Banner_Share"},
    };
    for (const auto& [type, language, contents] : cases) {
        ChooseLanguage(language);
        ShowBanner(type);
        EXPECT_EQ(Contents(), contents);

        bool tapped = false;
        banner->ButtonExtraPressed.Connect(banner.get(), [&] { tapped = true; });
        Tap({-150, 15});
        // Only kinds with a "Banner_" icon answer a tap. "text Banner_Rate" does, while "20
        // Diamond text" is mere information.
        EXPECT_EQ(tapped, contents.find("Banner_") != std::string::npos) << contents;
    }
    EXPECT_FALSE(HasLogged("UNKNOWN_TEXT_KEY"));
}

TEST_F(ButtonExtraTest, TheOrderAlsoFollowsALanguageThatThePlayerDidNotChoose) {
    // Unlike ChooseLanguage, this leaves the player's setting alone, so the order has to come from
    // the loaded texts.
    TextManager::GetInstance().LoadLanguage("Spanish");
    ShowBanner(ToGo);
    EXPECT_EQ(Contents(), "text 20 Diamond");
}

TEST_F(ButtonExtraTest, ATapThatNobodyHearsSpringsBackSilently) {
    // No handler is connected to ButtonExtraPressed here: the banner still shrinks under the
    // finger, but makes no click.
    ShowBanner(Rate);
    Press({0, 0});
    Step();
    EXPECT_FLOAT_EQ(banner->scaleY(), 0.9f);
    Release();
    Step();
    EXPECT_EQ(banner->scaleY(), 1);
    EXPECT_EQ(TimesPlayed("Button"), 0);
}

TEST_F(ButtonExtraTest, OpensFromTheLeftShinesAndClosesToTheRight) {
    ShowBanner(Unlock);
    const auto iconX = [] { return FindSprite("Banner_Gift").value().bounds.center().x; };
    // Has to be read before the animated opening, while the banner is at rest.
    const float restX = iconX();

    // With a delay of 0.5 the checks fall at 0.45 (still flat), 0.6 (more than 50 points left of
    // rest), 0.9 (no shine yet) and 1.2 seconds (shining, at rest).
    banner->Open(false, 0.5f);
    RunFor(0.45);
    EXPECT_EQ(banner->scaleY(), 0);
    RunFor(0.15);
    EXPECT_LT(iconX(), restX - 50);
    RunFor(0.3);
    EXPECT_FALSE(FindSprite("Shine"));
    RunFor(0.3);
    EXPECT_TRUE(FindSprite("Shine"));
    EXPECT_EQ(banner->state(), ButtonExtraStates::Open);
    EXPECT_NEAR(iconX(), restX, 0.5);

    banner->Close(false, 0);
    RunFor(0.55);
    EXPECT_GT(iconX(), restX + 50);
    RunFor(0.15);
    EXPECT_EQ(banner->state(), ButtonExtraStates::Closed);
    EXPECT_EQ(banner->scaleY(), 0);
}

TEST_F(ButtonExtraTest, TheCountdownStaysCurrent) {
    ShowBanner(NextFreeGift);
    // Text that the banner did not write shows that an update replaces it.
    banner->text()->SetText("stale");
    RunFor(0);
    EXPECT_EQ(banner->text()->text(), Text("NEXT_GIFT_IN", FreeGiftManager::instance().GetTimeUntilNextGift()));
}

} // namespace
} // namespace gulpo::test
