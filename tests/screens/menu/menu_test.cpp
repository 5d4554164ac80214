/*
 * Tests the menu's extra banners, its tap line and the daily button. OpenWith adds banners to the
 * menu before opening it, so that they appear as part of the opening. The tests then compare what
 * is visible, what the menu counts as present, and what reaches the records or the device.
 */
#include <gtest/gtest.h>

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "screens/menu/menu.h"
#include "services/sharing/social_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

using enum ButtonExtraTypes;

Menu& OpenWith(GameHarness& game, std::initializer_list<ButtonExtraTypes> banners) {
    Menu& menu = Menu::instance();
    for (const ButtonExtraTypes type : banners) {
        menu.AddExtraButton(type);
    }
    menu.Open(/*instant=*/false);
    game.Step();
    return menu;
}

TEST(MenuTest, BannersOpenOneAfterAnotherAndCanBeWithdrawn) {
    DialogHarness game;
    Menu& menu = OpenWith(game, {FreeGift, Unlock, Rate, Facebook});
    // The banners are staggered: the first is readable after 1.4 seconds, while the fourth needs
    // up to a second more.
    game.StepSeconds(1.4);
    EXPECT_TRUE(game.ShowsText(Text("FREE_GIFT")));
    EXPECT_FALSE(game.ShowsText(Text("LIKE")));
    game.StepSeconds(1);
    EXPECT_TRUE(game.ShowsText(Text("LIKE")));

    // ToGo was never added, so neither removing nor replacing it may change the count of 4.
    menu.RemoveExtraButton(ToGo);
    menu.ReplaceExtraButton(ToGo, VideoReward, 5);
    EXPECT_EQ(menu.extraButtonCount(), 4);

    // The text is still on screen for a moment and can be tapped, but a withdrawn banner no longer
    // opens its link.
    menu.RemoveExtraButton(Facebook);
    game.TapText(Text("LIKE"));
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.services().device().openedUrls.empty());
    EXPECT_FALSE(game.ShowsText(Text("LIKE")));
    EXPECT_EQ(menu.extraButtonCount(), 3);
}

TEST(MenuTest, OnlyASuccessfulShareIsRewarded) {
    DialogHarness game;
    for (const auto& [result, reward] : {std::pair{ShareResult::Undefined, 0}, {ShareResult::Succes, 10}}) {
        Menu& menu = OpenWith(game, {ShareWithReward});
        menu.PrepSharing();
        // The result is set between preparing and ending, as EndSharing decides on the reward. The
        // sharing banner goes either way; success also brings 10 diamonds and the video banner.
        SocialManager::instance().shareResult = result;
        menu.EndSharing();
        game.StepSeconds(1);
        EXPECT_FALSE(menu.HasExtraButton(ShareWithReward));
        EXPECT_EQ(menu.HasExtraButton(VideoReward), reward > 0);
        EXPECT_EQ(Stats::instance().diamondsBalance, reward);
        EXPECT_TRUE(game.ShowsSprite("Button_Menu"));
    }
}

TEST(MenuTest, TheTapLineWobblesUntilTheFirstScore) {
    DialogHarness game;
    const auto wobbles = [] { return FindText(Text("TOUCH_AND_HOLD_TO_PLAY"))->node->rotation() != 0; };
    EXPECT_TRUE(game.StepUntil(wobbles, 3));
    game.PlayRun(10);
    EXPECT_FALSE(game.StepUntil(wobbles, 3));
}

TEST(MenuTest, TheSpentDailyButtonComesBackAtMidnight) {
    DialogHarness game(nullptr, {.now = "2025-03-05T23:59:50"});
    // Three attempts use up the day's challenge, which turns the button off. It still shows the
    // day of the month.
    DailyChallangeMananger::instance().GetTodaysChallengeData()->attempts = 3;
    game.StepSeconds(1.1);
    EXPECT_TRUE(game.ShowsSprite("Button_Daily_Off") && game.ShowsText("5"));

    // Ten seconds take the clock from 23:59:50 past midnight, so the button is on again and shows
    // the 6th.
    game.services().AdvanceClock(10);
    game.StepSeconds(1.1);
    EXPECT_TRUE(game.ShowsSprite("Button_Daily") && game.ShowsText("6"));
}

} // namespace
} // namespace gulpo::test
