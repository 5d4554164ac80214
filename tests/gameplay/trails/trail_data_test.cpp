/*
 * Tests which trails a player owns, what they cost and which one comes up next, against a small
 * catalogue that stands in for the game's own file. The fixture starts a headless engine with that
 * catalogue and loads the shared TrailData from it. Each test then changes the saved record, the
 * settings or the diamond balance, and reads the result back. Most checks go through Listing,
 * which shows order and ownership in one string.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/records/saved_data.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "gameplay/trails/trail_data.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

constexpr const char* CATALOGUE = R"({"Trails": {
    "Blue": {"price": "0"}, "Red": {"price": "100"}, "Social": {"price": "FACEBOOK"}, "Music": {"price": "120"},
    "Gold": {"price": "ACHIEVEMENT_Gulpo_Gold_set"}, "Purple": {"price": "200"}}})";

class TrailDataTest : public testing::Test {
protected:
    // Runs after the member initialisers, so the engine declared below already serves the
    // catalogue when Load reads it.
    TrailDataTest() { trails.Load(); }

    // Replaces the stored record and loads again, so the constructor's first load has no say in
    // the result.
    void LoadFrom(const std::string& json) {
        SavedData::Save(json, "Trails");
        trails.Load();
    }

    /// In order, with a star on those that are unlocked.
    std::string Listing() const {
        std::string listing;
        for (int i = 0; i < trails.GetTrailCount(); ++i) {
            listing += trails.GetTrailInfo(i).trailId + (trails.GetTrailInfo(i).unlocked ? "* " : " ");
        }
        return listing;
    }

    // Must stay above trails: members are built in the order of declaration, and the engine has to
    // be up when the singleton is first asked for.
    HeadlessEngine engine{{.assetOverrides = {{"Data/Trails.json", CATALOGUE}}}};
    TrailData& trails = TrailData::instance();
};

TEST_F(TrailDataTest, AFirstStartOwnsTheDefaultAndTheFreeTrails) {
    EXPECT_EQ(Listing(), "Blue* Red Social* Music Gold Purple ");
    EXPECT_EQ(trails.GetTrailInfoForAchievement(Achievements::Gulpo_Gold_set), &trails.GetTrailInfo("Gold"));
    EXPECT_EQ(trails.GetTrailInfoForAchievement(Achievements::Gulpo_Pro), nullptr);
    EXPECT_TRUE(SavedData::Load("Trails").value().decryptedData().starts_with(
        R"([{"trailId":"Blue","unlockable":true,"unlocked":true,"used":0,"record":0,"price":0,"achievementId":null},)"));
}

TEST_F(TrailDataTest, TheCatalogueDecidesAllButTheProgress) {
    LoadFrom(R"([{"trailId":"Gone","unlocked":true},{"trailId":"Purple","unlocked":true,"used":4,"price":5},
                 {"trailId":"Blue","unlocked":true}])");
    // Purple stays unlocked from the record and Gone vanishes; the order is the catalogue's, not
    // the record's, and Red stays locked because it was not listed.
    EXPECT_EQ(Listing(), "Blue* Red Social* Music Gold Purple* ");
    EXPECT_EQ(trails.GetTrailInfo("Purple").price, 200);
    EXPECT_EQ(trails.GetTrailInfo("Purple").used, 4);

    // An id that the catalogue lacks, or none, falls back to Blue.
    for (const auto& [setting, expected] : {std::pair{"Purple", "Purple"}, {"Gone", "Blue"}, {"", "Blue"}}) {
        Settings::instance().activeTrail = setting;
        EXPECT_EQ(trails.GetActiveTrail(), expected);
    }
    trails.Save();
    EXPECT_EQ(SavedData::Load("Trails").value().decryptedData().find("Gone"), std::string::npos);
}

TEST_F(TrailDataTest, AnUnusableEntryMakesAFreshRecord) {
    for (const std::string entry : {"null", "{}", R"({"trailId":null})", R"({"trailId":"Red"})"}) {
        // The sound first entry unlocks Red, so a locked Red in the listing shows that the whole
        // record was dropped, not just the bad entry. The last case repeats an id.
        LoadFrom(R"([{"trailId":"Red","unlocked":true},)" + entry + "]");
        EXPECT_EQ(Listing(), "Blue* Red Social* Music Gold Purple ") << entry;
    }
}

TEST_F(TrailDataTest, PrizesAreAffordableAndShowpiecesComeFirst) {
    Stats::instance().diamondsBalance = 150;
    // 150 diamonds pay for Red at 100 and Music at 120, but not for Purple at 200.
    EXPECT_EQ(trails.CountAffordableTrails(), 2);
    EXPECT_EQ(trails.FindLowestPriceForLockedTrail(), 100);

    Stats::instance().diamondsBalance = 200;
    // With 200 diamonds all three are within reach. Unlocking each prize through the returned
    // reference takes it out of the next draw, and Red comes last though it is the cheapest.
    for (const char* expected : {"Music", "Purple", "Red"}) {
        TrailInfo& prize = trails.GetRandomPrizeTrail();
        EXPECT_EQ(prize.trailId, expected);
        prize.unlocked = true;
    }
    EXPECT_EQ(trails.CountUnlockableTrails(), 0);
    // With nothing left to buy, the lowest price is 10000, not 0.
    EXPECT_EQ(trails.FindLowestPriceForLockedTrail(), 10000);
}

TEST_F(TrailDataTest, TheRandomChoiceTriesEachOwnedTrailFirst) {
    trails.GetTrailInfo("Blue").used = 1;
    // Blue and Social are the owned trails, so with Blue used just one choice remains; once both
    // are used, any owned trail will do.
    EXPECT_EQ(trails.GetRandomUnlockedTrailInfo().trailId, "Social");
    trails.GetTrailInfo("Social").used = 1;
    for (int second = 0; second < 5; ++second) {
        engine.StepSeconds(1);
        EXPECT_TRUE(trails.GetRandomUnlockedTrailInfo().unlocked);
    }
}

} // namespace
} // namespace gulpo::test
