/*
 * Tests how the page opens dialogs from the menu's buttons, banners and medal, and what the menu
 * looks like after they close. Most tests play a run to a chosen score first, since the score and
 * the balance decide which banners and medals appear. They then tap, wait for the dialog and
 * compare its id, the page's state and the banners that remain.
 */
#include <gtest/gtest.h>

#include "core/app/gulpo_main.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "screens/menu/menu.h"
#include "services/sharing/social_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

// Exactly enough for one trail; with 99 the unlock banner no longer leads anywhere.
void CanAffordOneTrail() {
    Stats::instance().diamondsBalance = 100;
}

TEST(DialogHostingTest, EachButtonOpensItsDialogAndNothingElseHappensMeanwhile) {
    DialogHarness game;
    for (const auto& [button, id] : {std::pair{"Button_Challenges", "DialogChallenges"},
                                     {"Button_Stats", "DialogStats"},
                                     {"Button_Trails", "DialogTrails"},
                                     {"Button_Settings", "DialogSettings"}}) {
        game.OpenDialog(button);
        // A second request while a dialog is up must not replace it or open another.
        Menu::instance().DailyPressed.Emit();
        EXPECT_EQ(game.dialogId(), id);
        EXPECT_FALSE(game.page().isReadyForRun());
        // The clipping camera is on for the trails dialog alone and goes off again with the
        // others.
        EXPECT_EQ(GulpoMain::instance().clippedGuiCamera->enabled, game.dialogId() == "DialogTrails");
        game.Back();
        EXPECT_EQ(game.dialogId(), "");
    }
    game.TapMenuButton("Button_Pelmora");
    EXPECT_EQ(game.services().device().openedUrls, std::vector{game.services().settings().publisherUrl});
}

TEST(DialogHostingTest, HoldingTheSettingsButtonForTenSecondsOpensTheDevelopersDialog) {
    DialogHarness game;
    // The limit is inclusive: 9.9 seconds still open the normal settings, 10 open the other
    // dialog.
    for (const auto& [seconds, id] : {std::pair{9.9f, "DialogSettings"}, {10, "DialogSecretSettings"}}) {
        Menu::instance().SettingsPressed.Emit(seconds);
        EXPECT_EQ(game.WaitForDialog().dialogId, id);
        game.Back();
    }
}

TEST(DialogHostingTest, ANewLanguageReopensTheSettingsOverAFreshMenu) {
    DialogHarness game;
    game.PlayRun(10);
    // Makes sure there are banners to lose, or the count of 0 at the end would prove nothing.
    ASSERT_GT(Menu::instance().extraButtonCount(), 0);
    game.OpenDialog("Button_Settings");
    game.Choose("LANGUAGE");
    game.TapText("Deutsch");
    game.Close();
    game.StepSeconds(2);

    EXPECT_EQ(TextManager::GetInstance().language(), "German");
    EXPECT_EQ(game.topDialogId(), "DialogSettings");
    EXPECT_TRUE(game.ShowsText(Text("SETTINGS")));
    EXPECT_TRUE(game.ShowsText(Text("TOUCH_AND_HOLD_TO_PLAY")));
    EXPECT_TRUE(game.ShowsSprite("Menu_Monsters/Logo"));
    EXPECT_EQ(Menu::instance().extraButtonCount(), 0);
}

TEST(DialogHostingTest, NothingOpensWhileARunIsStarting) {
    DialogHarness game(CanAffordOneTrail);
    for (const char* element : {"Button_Daily", "Button_Challenges", "Banner_Gift", "Medal_Bronze"}) {
        // 300 points earn the bronze medal, one of the elements tapped below.
        game.PlayRun(300);
        game.StepSeconds(0.5);
        game.Tap(GameHarness::THUMB);
        ASSERT_EQ(game.state(), GamePageStates::Starting);
        game.TapSprite(element);
        EXPECT_EQ(game.topDialogId(), "") << element;
        // Lets the start finish before the next round plays another run.
        game.WaitForState(GamePageStates::Tutorial);
    }
}

TEST(DialogHostingTest, TheMedalOpensTheStatistics) {
    DialogHarness game;
    game.PlayRun(300);
    game.TapSprite("Medal_Bronze");
    game.Settle();
    EXPECT_EQ(game.topDialogId(), "DialogStats");
    game.Back();
    EXPECT_EQ(game.topDialogId(), "");
}

TEST(DialogHostingTest, TheUnlockBannerStaysUntilItsBoxIsOpened) {
    DialogHarness game(CanAffordOneTrail);
    game.PlayRun(10);
    game.Choose("NEW_TRAIL");
    // Closing the dialog without opening the box spends nothing, so the offer has to stay.
    game.Close();
    ASSERT_TRUE(Menu::instance().HasExtraButton(ButtonExtraTypes::Unlock));

    game.Choose("NEW_TRAIL");
    game.TapText(Text("OPEN", 100));
    // The opening is given 6 seconds to play out; after that a tap on the middle of the screen
    // closes the dialog.
    game.StepSeconds(6);
    game.Tap({0, 0});
    game.WaitForNoDialog();
    EXPECT_FALSE(Menu::instance().HasExtraButton(ButtonExtraTypes::Unlock));
}

TEST(DialogHostingTest, AnUnlockBannerThatCanNoLongerBePaidForGoesAway) {
    DialogHarness game(CanAffordOneTrail);
    game.PlayRun(10);
    // The banner was added while 100 diamonds were there. The balance is checked again at the tap,
    // which removes the banner instead of opening a dialog.
    Stats::instance().diamondsBalance = 99;
    game.Choose("NEW_TRAIL");
    EXPECT_EQ(game.topDialogId(), "");
    EXPECT_FALSE(Menu::instance().HasExtraButton(ButtonExtraTypes::Unlock));
}

TEST(DialogHostingTest, TheBoardSharesTheScoreWithARewardOnlyWhileABannerOffersOne) {
    DialogHarness game;
    // 100 points bring the banner with a reward and 50 do not. The rewarded share comes first, so
    // the second round also shows that its type does not linger.
    for (const auto& [score, type] : {std::pair{100, ShareTypes::Rewarded}, {50, ShareTypes::Normal}}) {
        game.PlayRun(score);
        ASSERT_EQ(Menu::instance().HasExtraButton(ButtonExtraTypes::ShareWithReward), type == ShareTypes::Rewarded);
        game.TapSprite("Button_Share");
        EXPECT_EQ(game.state(), GamePageStates::Sharing);
        EXPECT_EQ(SocialManager::instance().shareType(), type) << score;

        // The share is read once the page is back at the menu, when sharing is over.
        game.WaitForMenu();
        ASSERT_FALSE(game.shares().empty());
        EXPECT_EQ(game.shares().back().text, Text("SHARE_TEXT_SCORE", score));
    }
}

} // namespace
} // namespace gulpo::test
