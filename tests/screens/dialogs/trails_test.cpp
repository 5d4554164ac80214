/*
 * Drives the trail shop dialog with a four-entry catalogue put in place of the game's own data.
 * Each test sets the diamond balance and opens the dialog through Open, then moves along the strip
 * with taps, arrows or drags and lets time pass so that the strip is at rest before positions are
 * read. Outcomes are read from the screen and from the Stats, Settings and TrailData singletons,
 * where the choice of a trail shows after the dialog has closed.
 */
#include <gtest/gtest.h>

#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/trails/trail_data.h"
#include "support/dialog_harness.h"

namespace gulpo::test {
namespace {

// Galaxy has an achievement's name in place of a number, so diamonds can't buy it.
constexpr const char* CATALOGUE = R"({"Trails": {"Blue": {"price": "100"}, "Music": {"price": "100"},
    "Purple": {"price": "100"}, "Galaxy": {"price": "ACHIEVEMENT_Gulpo_7_day_streak"}}})";

class TrailShop : public testing::Test {
protected:
    void Open(int diamonds) {
        Stats::instance().diamondsBalance = diamonds;
        game.OpenDialog("Button_Trails");
    }

    // The wait comes once, after the last tap, so callers find the strip at rest.
    void Page(std::string_view arrow, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.TapSprite(arrow);
        }
        game.StepSeconds(1);
    }

    static engine::Vec2 PlaceOf(const std::string& trailId) {
        return FindSprite("Trails/" + trailId).value().bounds.center();
    }

    // The scene's x runs from the middle of the screen, so a centred entry lies at 0, give or take
    // half a unit.
    static bool IsCentred(const std::string& trailId) { return std::abs(PlaceOf(trailId).x) < 0.5f; }

    static bool OffersSharing() {
        const auto label = FindText(Text("SHARE"));
        return label && label->bounds.width > 0;
    }

    DialogHarness game{nullptr, {.assetOverrides = {{"Data/Trails.json", CATALOGUE}}}};
};

TEST_F(TrailShop, GlidesAtTheFirstTapBuysAtTheSecondAndPicksOnClosing) {
    Open(100);
    EXPECT_TRUE(game.ShowsText("1/4"));
    EXPECT_FALSE(game.ShowsText("100") || OffersSharing() || FindSprite("Trails/Random"));

    game.Tap(PlaceOf("Music"));
    game.StepSeconds(1);
    EXPECT_TRUE(IsCentred("Music"));
    EXPECT_TRUE(game.ShowsText("100"));
    EXPECT_EQ(Stats::instance().diamondsBalance, 100);

    // The first of these taps spends the 100 diamonds. The second lands on a trail that is already
    // owned and must neither charge again nor close the dialog.
    game.Tap(PlaceOf("Music"));
    game.Tap(PlaceOf("Music"));
    game.StepSeconds(1);
    EXPECT_TRUE(game.ShowsText("2/4"));
    EXPECT_TRUE(OffersSharing());
    EXPECT_EQ(game.topDialogId(), "DialogTrails");
    game.Close();

    // Loading again replaces what is in memory, so the checks below also prove that the purchase
    // and the choice were saved.
    Stats::Load();
    Settings::Load();
    TrailData::instance().Load();
    EXPECT_EQ(Stats::instance().diamondsBalance, 0);
    EXPECT_EQ(Settings::instance().activeTrail, "Music");
    EXPECT_TRUE(TrailData::instance().GetTrailInfo("Music").unlocked);
}

TEST_F(TrailShop, SnapsToTheNearerEntryAndStopsAtItsEnds) {
    Open(0);
    const engine::Vec2 start = PlaceOf("Blue");
    const engine::Vec2 pitch = PlaceOf("Music") - start;
    for (const auto& [part, expected] : {std::pair(0.4f, "Blue"), std::pair(0.6f, "Music")}) {
        // Dragging by 0.4 of the distance between entries falls back to Blue, 0.6 goes on to
        // Music. Blue is centred again after the first round, so start holds for both.
        game.Drag(start, start - part * pitch);
        game.StepSeconds(2);
        EXPECT_TRUE(IsCentred(expected)) << part;
    }

    // Three taps reach Galaxy, the fourth entry. The other two must not wrap around to the start.
    Page("Button_Next_Small", 5);
    EXPECT_TRUE(IsCentred("Galaxy"));
    Page("Button_Prev_Small", 5);
    EXPECT_TRUE(IsCentred("Blue"));
}

TEST_F(TrailShop, NeitherSellsNorPicksAnAchievementsTrail) {
    Open(1000);
    Page("Button_Next_Small", 3);
    game.TapText("???");
    game.Close();
    EXPECT_EQ(Stats::instance().diamondsBalance, 1000);
    EXPECT_EQ(TrailData::instance().GetActiveTrail(), "Blue");
}

TEST_F(TrailShop, OffersARandomChoiceAmongSeveralTrails) {
    // Random is offered once there is more than one unlocked trail, so this comes before the
    // dialog opens.
    TrailData::instance().GetTrailInfo("Music").unlocked = true;
    Open(0);
    Page("Button_Prev_Small");
    EXPECT_TRUE(game.ShowsText(Text("RANDOM")));
    game.StepSeconds(10);
    EXPECT_FALSE(game.ShowsText(Text("RANDOM")));
    game.Close();
    EXPECT_TRUE(Settings::instance().randomizeTrail);

    Open(0);
    EXPECT_TRUE(IsCentred("Random"));
    Page("Button_Next_Small");
    game.Close();
    EXPECT_FALSE(Settings::instance().randomizeTrail);
}

TEST_F(TrailShop, LiesUnderTheSpinnerOfItsShare) {
    TrailData::instance().GetTrailInfo("Music").unlocked = true;
    Open(0);
    Page("Button_Next_Small");
    game.Choose("SHARE");
    game.StepSeconds(1.3);
    EXPECT_EQ(ShownNodes().back().content, "Progress");
}

TEST_F(TrailShop, ShowsOneNoticeForTooFewDiamondsAndTakesItAlongWhenItCloses) {
    Open(99);
    Page("Button_Next_Small");
    game.Tap(PlaceOf("Music"));
    game.Settle();
    game.Choose("OK");
    EXPECT_EQ(game.topDialogId(), "DialogTrails");

    for (int tap = 0; tap < 2; ++tap) {
        // The first tap opens the notice and the second must not stack another, which leaves two
        // dialogs: the shop and one notice.
        game.Tap(PlaceOf("Music") + engine::Vec2(0, 40));
        game.Settle();
    }
    EXPECT_EQ(game.Dialogs().size(), 2);
    EXPECT_EQ(Stats::instance().diamondsBalance, 99);

    game.Close();
    EXPECT_EQ(game.topDialogId(), "");
    game.Back(); // folds the button bar
    game.Back();
    EXPECT_EQ(game.services().device().movesToBack, 1);
}

} // namespace
} // namespace gulpo::test
