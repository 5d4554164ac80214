/*
 * Tests the menu's button bar and the tray that unfolds from one of its buttons. OpenTray taps
 * that button and waits until the tray is open. The tests then check what the tray's buttons lead
 * to, how the back key folds everything, and who receives a touch while the tray is closing or
 * closed.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/dialog_harness.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

constexpr std::string_view ONLINE = "Button_Google_Play";
constexpr std::string_view LEADERBOARDS = "Button_Leaderboards_Google_Play";
constexpr std::string_view ACHIEVEMENTS = "Button_Achievements_Google_Play";

void OpenTray(GameHarness& game) {
    game.TapMenuButton(ONLINE);
    game.StepSeconds(0.4);
}

TEST(ButtonBarTest, TheBackKeyFoldsTheBarAndTheTrayOnce) {
    DialogHarness game;
    OpenTray(game);
    EXPECT_TRUE(game.ShowsSprite(LEADERBOARDS));

    game.PressBack();
    game.StepSeconds(0.5);
    EXPECT_FALSE(game.ShowsSprite(ONLINE) || game.ShowsSprite(LEADERBOARDS));
    // The first press is used up by folding bar and tray together. Only the next one sends the
    // game to the background.
    EXPECT_EQ(game.services().device().movesToBack, 0);
    game.PressBack();
    game.Step();
    EXPECT_EQ(game.services().device().movesToBack, 1);
}

TEST(ButtonBarTest, ASecondTapDoesNotStopTheTrayFromOpening) {
    DialogHarness game;
    game.TapMenuButton(ONLINE);
    // This taps the same button again right after the first tap, while the tray is still opening,
    // and must not reverse it.
    OpenTray(game);
    EXPECT_TRUE(game.ShowsSprite(LEADERBOARDS));
}

TEST(ButtonBarTest, TheOpenTrayLeadsToTheBoardsAndTheAchievements) {
    DialogHarness game;
    OpenTray(game);
    game.TapSprite(ACHIEVEMENTS);
    game.Settle();
    EXPECT_EQ(game.topDialogId(), "DialogAchievements");
    game.Back();
    EXPECT_EQ(game.topDialogId(), "");

    game.TapSprite(LEADERBOARDS);
    SettleSheets(game);
    EXPECT_EQ(SheetCount(), 1u);
}

TEST(ButtonBarTest, TheTraysButtonsActOnlyWhileItIsOpen) {
    DialogHarness game;
    OpenTray(game);
    // Taken while the tray is open, because the button moves away from here as it closes.
    const engine::Vec2 place = FindSprite(ACHIEVEMENTS)->bounds.center();
    const engine::Node& button = *FindSprite(ACHIEVEMENTS)->node;

    game.TapSprite(ONLINE);
    game.Tap(place);
    game.StepSeconds(0.5);
    EXPECT_EQ(game.topDialogId(), "") << "while it closes";
    EXPECT_EQ(game.state(), GamePageStates::Idle);

    // The button's node is still there after closing, so its current place can be touched. It must
    // let the touch through, and the page starts a run.
    game.Tap(button.LocalToGlobal({10, 0}));
    EXPECT_EQ(game.topDialogId(), "") << "once it is closed";
    EXPECT_EQ(game.state(), GamePageStates::Starting) << "the touch belongs to the page";
}

} // namespace
} // namespace gulpo::test
