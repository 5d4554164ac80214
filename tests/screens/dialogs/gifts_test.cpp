/*
 * Plays through the box that hands out diamonds or a trail: as a free gift, for a price, and as an
 * earned reward. The tests act through the harness, wait for the box to reach a given state, and
 * then compare balance, trail and settings. Two of them load the records again before comparing,
 * which shows that the result was saved and not just held in memory.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/trails/trail_data.h"
#include "platform/audio/audio.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "services/gifts/free_gift_manager.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

// Needs an open dialog. If the top one is of another type, the cast throws and the test fails at
// that point.
const DialogUnlock& Box() {
    return dynamic_cast<const DialogUnlock&>(*DialogHarness::Dialogs().back());
}

// Looks up the top dialog anew on each check and compares for equality, so states must be awaited
// in the order in which the box goes through them.
void WaitFor(DialogHarness& game, DialogUnlockStates state) {
    game.WaitUntil("the box", [state] { return Box().unlockState() == state; });
}

/// Banners come after a run, and take a moment to unfold.
void TapBanner(DialogHarness& game, std::string_view textKey) {
    game.PlayRun(10);
    game.StepSeconds(2);
    game.Choose(textKey);
}

TEST(GiftBox, OpensByItselfPaysOnceAndWaitsForATap) {
    DialogHarness game;
    const int amount = FreeGiftManager::instance().GetGiftAmount();
    TapBanner(game, "FREE_GIFT");
    // Read after the run that brought the banner, so that the difference at the end is the gift
    // alone.
    const int balance = Stats::instance().diamondsBalance;
    EXPECT_TRUE(game.Sprites("Diamond").empty());

    WaitFor(game, DialogUnlockStates::Unbox);
    // The number of diamonds drawn is capped: a gift of 12 gives 13 sprites and one of 50 gives
    // 31, with one extra in both cases.
    EXPECT_EQ(std::ssize(game.Sprites("Diamond")), 1 + std::min(amount, 30));
    EXPECT_EQ(engine::Audio::instance().TimesPlayed("Drumroll"), 1);
    // A tap during the unboxing must not dismiss the box, which still has to reach Done and show
    // its amount.
    game.Tap(game.THUMB);
    WaitFor(game, DialogUnlockStates::Done);
    EXPECT_FALSE(game.ShowsText(Text("TAP_TO_CONTINUE")));

    // The prompt follows Done with a delay. Until then there is nothing to choose.
    game.StepSeconds(1.3);
    EXPECT_TRUE(game.ShowsText("x" + std::to_string(amount)));
    game.Choose("TAP_TO_CONTINUE");
    EXPECT_EQ(game.topDialogId(), "");

    Stats::Load();
    FreeGiftManager::Load();
    EXPECT_EQ(Stats::instance().diamondsBalance, balance + amount);
    EXPECT_EQ(FreeGiftManager::instance().state, FreeGiftStates::Waiting);
}

TEST(GiftBox, ShowsThePrizesOwnPriceAndTakesItOnce) {
    // Different prices reveal which one is charged: from 400 diamonds Music leaves 250, Blue would
    // leave 300 and Purple 340.
    DialogHarness game([] { Stats::instance().diamondsBalance = 400; },
                       {.assetOverrides = {{"Data/Trails.json", R"({"Trails": {"Blue": {"price": "100"},
                            "Purple": {"price": "60"}, "Music": {"price": "150"}}})"}}});
    TapBanner(game, "NEW_TRAIL");
    // Turning the offer down costs nothing and leaves the banner in place for a second try.
    game.Close();
    EXPECT_EQ(Stats::instance().diamondsBalance, 400);

    game.Choose("NEW_TRAIL");
    // Noted before the purchase, because the later tap goes to a place and not to a button that
    // may be gone.
    const engine::Vec2 closeButton = FindSprite("Button_Close")->bounds.center();
    // The second tap must not pay again, which would leave 100 instead of 250.
    game.DoubleTapText(Text("OPEN", 150));
    game.Tap(closeButton); // too late
    WaitFor(game, DialogUnlockStates::Done);
    EXPECT_TRUE(game.ShowsSprite("Trails/Music"));

    Stats::Load();
    Settings::Load();
    TrailData::instance().Load();
    EXPECT_EQ(Stats::instance().diamondsBalance, 250);
    EXPECT_EQ(Settings::instance().activeTrail, "Music");
    EXPECT_TRUE(TrailData::instance().GetTrailInfo("Music").unlocked);
}

TEST(GiftBox, GivesAnEarnedTrailForFreeAndOutlastsItsShare) {
    DialogHarness game([] { Stats::instance().diamondsBalance = 5; });
    TrailInfo& earned = *TrailData::instance().GetTrailInfoForAchievement(Achievements::Gulpo_7_day_streak);
    game.Show(std::make_shared<DialogUnlock>(DialogUnlockModes::Trail, &earned, "Well done"));
    EXPECT_FALSE(game.ShowsSprite("Button_Close"));

    game.Choose("OPEN_FREE");
    WaitFor(game, DialogUnlockStates::Done);
    EXPECT_TRUE(earned.unlocked);
    EXPECT_EQ(Settings::instance().activeTrail, earned.trailId);
    EXPECT_EQ(Stats::instance().diamondsBalance, 5);

    game.Choose("SHARE");
    // The back key has no effect while the share runs. The condition below reads the top dialog,
    // so it relies on the box being still there.
    game.Back();
    game.WaitUntil(
        "the share to end", [] { return !Box().isSharing(); }, 12);
    EXPECT_EQ(game.shares().size(), 1);
    game.Back();
    EXPECT_EQ(game.topDialogId(), "");
}

TEST(GiftBox, ComesBackToRestAfterARattleAndLosesItsFragments) {
    DialogHarness game;
    const auto box = std::make_shared<DialogUnlock>(DialogUnlockModes::Trail, &TrailData::instance().GetTrailInfo(1));
    game.Show(box);
    box->Shake();
    box->AddFragments(100, 50, 7);
    // Two steps are enough to catch the box away from its place with its seven fragments still
    // around.
    game.Step(2);
    EXPECT_NE(box->position(), engine::Vec2(0));
    EXPECT_EQ(game.Sprites("Egg_Fragment").size(), 7);

    game.StepSeconds(3);
    // Compared exactly, so the rattle has to end by restoring the position and not merely by
    // fading out.
    EXPECT_EQ(box->position(), engine::Vec2(0));
    EXPECT_TRUE(game.Sprites("Egg_Fragment").empty());
}

} // namespace
} // namespace gulpo::test
