/*
 * Checks which extra buttons the game-over menu is offered for given stats and gift state. The
 * fixture silences the gift and its countdown first, so that a test sees only what it switches on
 * itself. Each call of Offered() stands for one finished run: it empties the menu, has it filled
 * and reads the result back. Filling also changes state kept in the stats and the gift manager, so
 * two equal calls in a row may give different answers.
 */
#include <gmock/gmock.h>

#include "core/records/stats.h"
#include "screens/menu/menu.h"
#include "screens/page/game_over_banners.h"
#include "services/gifts/free_gift_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

using enum ButtonExtraTypes;
using testing::ElementsAre;
using testing::IsEmpty;

/// Starts from a run about which there is nothing to say.
class GameOverBannersTest : public testing::Test {
protected:
    GameOverBannersTest() {
        gifts.GiftOpened();
        gifts.TimeDisplayed();
        stats.gamesPlayed = 5;
    }

    // The result follows the order of the list below, not the order on the menu. The menu stays
    // filled after the call, so a test can still open it.
    static std::vector<ButtonExtraTypes> Offered() {
        Menu& menu = Menu::instance();
        menu.Reset();
        AddExtraButtonsToGameOverMenu(menu);
        std::vector<ButtonExtraTypes> types{FreeGift, Unlock, ToGo, ShareWithReward, NextFreeGift, Facebook, Rate};
        std::erase_if(types, [&menu](ButtonExtraTypes type) { return !menu.HasExtraButton(type); });
        return types;
    }

    // Built before the two references below, since members are initialised in the order they are
    // declared.
    DialogHarness game;
    Stats& stats = Stats::instance();
    FreeGiftManager& gifts = FreeGiftManager::instance();
};

TEST_F(GameOverBannersTest, TwoBannersFillTheMenuAndTheSocialPageWaitsItsTurn) {
    gifts.state = FreeGiftStates::ReadyForOpening;
    stats.diamondsBalance = 100;
    stats.scoreGame = 50;
    stats.gamesPlayed = 17;
    EXPECT_THAT(Offered(), ElementsAre(FreeGift, Unlock));
    EXPECT_EQ(stats.gamesUntilRandomRewardShare, 9);

    stats.diamondsBalance = 50;
    stats.scoreRecordPrevious = 50;
    stats.gamesPlayed = 18;
    EXPECT_THAT(Offered(), ElementsAre(FreeGift, Facebook));
    EXPECT_THAT(Offered(), ElementsAre(FreeGift));
}

TEST_F(GameOverBannersTest, TheWayToTheNextTrailIsToldOnceEveryTenDiamonds) {
    // 57 and 59 lie in the same ten, so only the first is told; 61 begins the next.
    for (const auto& [balance, isTold] : {std::pair{9, false}, {57, true}, {59, false}, {61, true}}) {
        stats.diamondsBalance = balance;
        EXPECT_EQ(Offered() == std::vector{ToGo}, isTold) << balance;
    }
    // Opens the menu left by the last round, with a balance of 61: 39 short of the 100 at which
    // Unlock is offered elsewhere in these tests.
    Menu::instance().Open(/*instant=*/false);
    game.StepSeconds(2);
    EXPECT_TRUE(game.ShowsText("39"));
}

TEST_F(GameOverBannersTest, SharingIsSuggestedForANewBestAndOtherwiseNowAndThen) {
    stats.scoreGame = 50;
    stats.gamesPlayed = 1;
    EXPECT_THAT(Offered(), IsEmpty()) << "a first score is no achievement";
    stats.gamesPlayed = 2;
    EXPECT_THAT(Offered(), ElementsAre(ShareWithReward));

    // Equalling the previous best is not a new one, so only the countdown can bring the suggestion
    // now. With 7 runs to go, six calls offer nothing and the seventh does.
    stats.scoreRecordPrevious = 50;
    const int runs = stats.gamesUntilRandomRewardShare;
    EXPECT_TRUE(runs >= 7 && runs <= 14) << runs;
    for (int run = 1; run < runs; ++run) {
        EXPECT_THAT(Offered(), IsEmpty());
    }
    EXPECT_THAT(Offered(), ElementsAre(ShareWithReward));
}

TEST_F(GameOverBannersTest, TheWaitForTheGiftShowsOnlyOnAnEmptyMenu) {
    // Undoes the fixture's TimeDisplayed(), so the countdown is due again. Unlock keeps it off the
    // menu without using it up, which is why it still appears in the next call.
    gifts.lastTimeTheWaitTimeWasDisplayed = {};
    stats.diamondsBalance = 100;
    EXPECT_THAT(Offered(), ElementsAre(Unlock));
    stats.diamondsBalance = 0;
    EXPECT_THAT(Offered(), ElementsAre(NextFreeGift));
    EXPECT_THAT(Offered(), IsEmpty());
}

} // namespace
} // namespace gulpo::test
