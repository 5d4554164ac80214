/*
 * Checks how dialogs open, stack up and go away. A table of routes drives the first test, which
 * takes each route once with the close button and once with the back key and counts the open
 * dialogs after each dismissal. The other tests cover the moments in which input has to be
 * ignored: a question that has been answered, and a dialog whose share is still running.
 */
#include <array>

#include <gtest/gtest.h>

#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "screens/dialogs/common/dialog_yes_no.h"
#include "services/sharing/social_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

// Handed to the harness as setup. Otherwise the rules would come up over the daily challenge, and
// the top dialog would not be the one the route names.
void SkipDailyRules() {
    Settings::instance().dontShowDailyChallengeRules = true;
}

// With neither a sprite nor a text key the menu button leads straight to the dialog. If both were
// given, the sprite would win.
struct Route {
    std::string_view dialogId;
    std::string_view menuButton;

    /// For a dialog that is opened from the menu's: a sprite in that, or the key of a text.
    std::string_view sprite{};
    std::string_view textKey{};
};

constexpr auto ROUTES = std::to_array<Route>({
    {"DialogSettings", "Button_Settings"},
    {"DialogLanguage", "Button_Settings", {}, "LANGUAGE"},
    {"DialogCredits", "Button_Settings", {}, "CREDITS"},
    {"DialogStats", "Button_Stats"},
    {"DialogAchievements", "Button_Stats", "Button_Info"},
    {"DialogTrails", "Button_Trails"},
    {"DialogChallenges", "Button_Challenges"},
    {"DialogDailyChallenge", "Button_Daily"},
    {"DialogDailyRules", "Button_Daily", "Button_Help"},
});

TEST(Dialogs, OpenFromTheMenuAndCloseOneAtATimeByTheirButtonOrByTheBackKey) {
    DialogHarness game(SkipDailyRules);
    // Pointers to member functions let the same body run for both ways of closing, so the two must
    // keep the same signature.
    for (const auto dismiss : {&DialogHarness::Close, &DialogHarness::Back}) {
        for (const Route& route : ROUTES) {
            SCOPED_TRACE(route.dialogId);
            game.OpenDialog(route.menuButton);
            if (!route.sprite.empty()) {
                game.TapSprite(route.sprite);
                game.Settle();
            } else if (!route.textKey.empty()) {
                game.Choose(route.textKey);
            }
            ASSERT_EQ(game.topDialogId(), route.dialogId);

            // Counts down from the number of dialogs open: with two of them the sizes must be 1
            // and then 0, so a dismissal that closes both at once fails.
            for (std::size_t open = game.Dialogs().size(); open > 0; --open) {
                (game.*dismiss)();
                ASSERT_EQ(game.Dialogs().size(), open - 1);
            }
            EXPECT_EQ(game.state(), GamePageStates::Idle);
        }
        // Has its own way in through the harness and therefore no row in the table.
        game.OpenDeveloperDialog();
        ASSERT_EQ(game.topDialogId(), "DialogSecretSettings");
        (game.*dismiss)();
        ASSERT_EQ(game.topDialogId(), "");
    }

    // Nothing is left behind to swallow the back key or a touch.
    EXPECT_EQ(game.services().device().movesToBack, 0);
    game.Back(); // folds the button bar
    // With no dialog open and the bar folded, this press is passed on to the device, and the count
    // goes from 0 to 1.
    game.Back();
    EXPECT_EQ(game.services().device().movesToBack, 1);
    game.StartRun();
}

TEST(Dialogs, AQuestionKeepsItsFirstAnswer) {
    DialogHarness game;
    const auto question = std::make_shared<DialogYesNo>("Header", "Question?", "Sure", "Never");
    game.Show(question);
    // Kept as a point, so that the second answer can be tapped while the dialog is already
    // closing.
    const engine::Vec2 no = FindText("Never")->bounds.center();
    EXPECT_LT(no.x, FindText("Sure")->bounds.left());

    game.TapText("Sure");
    game.Tap(no);
    game.Settle();

    // The data names the button and not its label, hence Yes although the text reads Sure.
    EXPECT_EQ(question->lastPressedButtonData(), "Yes");
    EXPECT_EQ(game.topDialogId(), "");
}

TEST(Dialogs, StayOpenUntilTheirShareHasEnded) {
    DialogHarness game([] { Settings::instance().activeTrail = "Party"; });
    for (const auto& [menuButton, textKey] :
         {std::pair("Button_Stats", "SHARE_TEXT_STATS"), std::pair("Button_Trails", "SHARE_TEXT_TRAIL")}) {
        const Dialog& dialog = game.OpenDialog(menuButton);
        // Shares add up over both rounds, so each round compares with its own starting count.
        const std::size_t sharesBefore = game.shares().size();
        game.Choose("SHARE");
        // Set as soon as the share starts, not when it ends.
        EXPECT_TRUE(Stats::instance().skipNextSessionReset);

        game.Back();
        game.Close();
        // Compares addresses, so a dialog that closed and was opened anew would not pass.
        ASSERT_EQ(game.page().dialog(), &dialog);

        game.WaitUntil(
            "the share to end", [] { return SocialManager::instance().state() == SocialManagerStates::Idle; }, 12);
        ASSERT_EQ(game.shares().size(), sharesBefore + 1);
        EXPECT_EQ(game.shares().back().text, Text(textKey));

        // The dialog takes a moment after the share before it can be closed.
        game.StepSeconds(0.5);
        game.Close();
        EXPECT_EQ(game.topDialogId(), "");
    }
    // The presses during the shares were swallowed and did not reach the device.
    EXPECT_EQ(game.services().device().movesToBack, 0);
}

} // namespace
} // namespace gulpo::test
