/*
 * Follows splatters from the saved record to the layer that shows them. The record is one shared
 * instance; the field picks entries from it for a run and adds new ones for a bite. The tests move
 * the clock themselves, which lets them set the age and the order of dates.
 */
#include <gtest/gtest.h>

#include "core/records/saved_data.h"
#include "core/records/settings.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "gameplay/splatters/splatter_field.h"
#include "gameplay/splatters/splatters.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

class SplattersTest : public testing::Test {
protected:
    static std::vector<Splatter>& saved() { return Splatters::instance().splatters; }

    static void Store(float y, GameModes mode = GameModes::Normal, int challengeNr = -1) {
        Splatters::instance().AddSplatter(0, y, 0, 1, 0.7f, 3, mode, challengeNr);
    }

    Playfield field;
    engine::Container& layer = *field.layers().splatters;
    SplatterField splatters{layer};
};

TEST_F(SplattersTest, TheRecordSurvivesUnlessAnEntryIsUnusable) {
    Store(25, GameModes::Challenge, 3);
    const engine::DateTime createdOn = saved().front().createdOn;
    Splatters::Save();
    saved().clear();
    Splatters::Load();
    ASSERT_EQ(saved().size(), 1);
    EXPECT_EQ(saved().front().y, 25);
    EXPECT_EQ(saved().front().createdOn, createdOn);
    EXPECT_EQ(saved().front().challengeNr, 3);

    // One unusable entry beside a good one drops the whole record. Storing a splatter first shows
    // that loading also empties what was in memory.
    for (const std::string entry : {"null", R"({"type":0})", R"({"type":7})", "{}"}) {
        Store(25);
        SavedData::Save(R"({"splatters":[{"type":6},)" + entry + "]}", "Splatters");
        Splatters::Load();
        EXPECT_TRUE(saved().empty()) << entry;
    }
}

TEST_F(SplattersTest, AFullRecordDropsItsOldest) {
    for (int i = 0; i < 302; ++i) {
        // Setting the clock back at the sixth entry makes it the oldest by date, though not the
        // first stored. It alone is dropped, and the entry with 6 moves up to index 5.
        field.services().MoveWallClock(i == 5 ? -1000 : 1);
        Store(static_cast<float>(i));
    }
    ASSERT_EQ(saved().size(), 301);
    EXPECT_EQ(saved()[5].y, 6);
}

TEST_F(SplattersTest, TheyFadeAwayInHalfAnHour) {
    Store(1);
    field.services().AdvanceClock(15 * 60);
    Store(2);
    field.services().AdvanceClock(15 * 60);
    Splatters::instance().AgeSplatters();
    ASSERT_EQ(saved().size(), 1);
    // Half of its time is gone: 0.7 * (1 - 0.5^3) = 0.6125. The first one, at the full half hour,
    // has been removed.
    EXPECT_NEAR(saved().front().alpha, 0.6125f, 1e-4);
}

TEST_F(SplattersTest, ARunGetsBackThoseOfItsOwnTrackAndBand) {
    Store(100, GameModes::Daily);
    Store(110, GameModes::Challenge, 2);
    Store(120, GameModes::Challenge, 3);
    Store(240, GameModes::Challenge, 3);
    splatters.StartRun(GameModes::Challenge, 3);
    // The upper edge is not part of the band, so the splatter at 240 is left out.
    splatters.AddSplattersFromList(0, 240);
    ASSERT_EQ(layer.children().size(), 1);
    EXPECT_EQ(layer.children().front()->y(), 120);
    EXPECT_FLOAT_EQ(layer.children().front()->scale(), 1.2f);

    Core::bottomVisibleY = 180;
    splatters.UpdateSplatters();
    EXPECT_TRUE(layer.children().empty());
}

TEST_F(SplattersTest, OldOnesAreLimitedButABiteAlwaysLeavesItsOwn) {
    for (int i = 0; i < 30; ++i) {
        Store(100);
    }
    splatters.StartRun(GameModes::Normal);
    splatters.AddSplattersFromList(0, 240);
    EXPECT_EQ(layer.children().size(), 20);
    splatters.CreateSplatters();
    EXPECT_GT(saved().size(), 30);
    // How many a bite creates is left open, so the growth is compared: as many are shown as are
    // stored, on top of the 20 old ones.
    EXPECT_EQ(layer.children().size() - 20, saved().size() - 30);

    splatters.RemoveAllSplatters();
    Core::screenshotMode = true;
    splatters.CreateSplatters();
    EXPECT_TRUE(layer.children().empty());
}

TEST_F(SplattersTest, TheRainbowColourFollowsFromThePlace) {
    Settings::instance().splatterColor = SplatterColors::Rainbow;
    // The coordinates are cut to whole numbers and summed, and the sum is taken modulo 5: -100 +
    // 20 gives 0, 3 + 4 gives 2, and -1 wraps round to 4.
    EXPECT_EQ(BloodSplatter::ColorAt({-100.7f, 20.2f}), Defines::SPLATTER_COLORS[0]);
    EXPECT_EQ(BloodSplatter::ColorAt({3, 4}), Defines::SPLATTER_COLORS[2]);
    EXPECT_EQ(BloodSplatter::ColorAt({-1, 0}), Defines::SPLATTER_COLORS[4]);
    // A setting outside the known colours falls back to the first one.
    Settings::instance().splatterColor = 99;
    EXPECT_EQ(BloodSplatter::ColorAt({3, 4}), Defines::SPLATTER_COLORS[0]);
}

} // namespace
} // namespace gulpo::test
