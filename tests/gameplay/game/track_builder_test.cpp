/*
 * Drives the builder as a run would, by moving the top of the view to the build front and
 * measuring how far that front advances. The fixture is itself the listener handed to the builder.
 * Each run starts the levels or the challenge on the builder and resets the shared contraptions
 * manager before the first build.
 */
#include <gtest/gtest.h>

#include "contraptions/challenges/challenge_info.h"
#include "contraptions/contraptions_manager.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "gameplay/game/track_builder.h"
#include "gameplay/markers/line_listener.h"
#include "platform/runtime/error.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

class TrackBuilderTest : public testing::Test, public LineListener {
protected:
    TrackBuilderTest() { contraptions.Init(); }

    bool isPlaying() const override { return true; }
    void LevelEndEnteredScreen(const LevelEnd& /*line*/) override {}
    void LevelEndPassed(const LevelEnd& /*line*/) override {}
    void ScoreMarkerPassed(const ScoreMarker& /*line*/) override {}

    void StartNormal() {
        builder.StartLevels(GameModes::Normal);
        contraptions.ResetForNewGame(240, 7, GameModes::Normal);
    }

    /// Brings the build front into view, and gives the distance by which it then moves on.
    float BuildOne() {
        const float front = contraptions.currentY();
        Core::topVisibleY = front;
        builder.AddNewGizmos();
        return contraptions.currentY() - front;
    }

    float HeightOf(int id) const { return contraptions.FindContraption(id)->height; }

    Playfield field;
    ContraptionsManager& contraptions = ContraptionsManager::instance();
    Stats& stats = Stats::instance();
    TrackBuilder builder{*this};
};

TEST_F(TrackBuilderTest, BeginnersGetAFixedOpeningAndAFalseStartIsRepeated) {
    StartNormal();
    EXPECT_EQ(BuildOne(), HeightOf(24) + 160);
    EXPECT_EQ(BuildOne(), HeightOf(47) + 160);
    EXPECT_EQ(stats.previousStartContraption, 24);

    // A record of 500 ends the fixed opening. A previous score of 24 counts as a false start and
    // leaves the 1000 in place, while 25 leads to a new pick that overwrites it.
    stats.scoreRecord = 500;
    for (const int previous : {24, 25}) {
        stats.scorePrevious = previous;
        stats.previousStartContraption = 1000; // never a pick
        StartNormal();
        BuildOne();
        EXPECT_EQ(stats.previousStartContraption == 1000, previous == 24);
    }
}

TEST_F(TrackBuilderTest, NothingIsBuiltTooEarlyOrNearALevelLine) {
    StartNormal();
    // The front is at 240, and a view that ends 80 below it does not trigger a build.
    Core::topVisibleY = 160;
    builder.AddNewGizmos();
    EXPECT_EQ(contraptions.currentY(), 240);

    while (contraptions.currentY() < 20000) {
        const float from = contraptions.currentY();
        const float line = static_cast<float>(builder.levelNr()) * 2000;
        Core::RemoveAllGizmos();
        BuildOne();
        // Levels are 2000 high and 80 on either side of a line stay free: in level 2 a build
        // starts at 2080 or later and its last gizmo lies at 3920 or lower.
        EXPECT_GE(from, line - 2000 + 80);
        if (!Core::activeGizmos.empty()) {
            EXPECT_LE(Core::activeGizmos.back()->y(), line - 80);
        }
        if (contraptions.currentY() > line) {
            builder.NextLevel();
        }
    }
}

TEST_F(TrackBuilderTest, AChallengeFollowsItsListAndStopsAtItsFinish) {
    Core::activeChallenge = std::make_shared<ChallengeInfo>();
    ChallengeInfo& challenge = *Core::activeChallenge;
    challenge.length = 100;
    challenge.spacing = 3;
    challenge.difficulty = 0.5f;
    // A fraction is the gap after the entry before it, in cells of 40: 2.5 gives 100. No gap
    // follows 1000, so the challenge's spacing of 3 gives 120.
    challenge.contraptions = "5,2.5,1000";
    builder.StartChallenge(challenge);
    contraptions.ResetForNewGame(240, 7, GameModes::Challenge);

    EXPECT_EQ(BuildOne(), HeightOf(5) + 100);
    EXPECT_EQ(BuildOne(), HeightOf(1000) + 120);
    EXPECT_EQ(Core::difficulty, 0.5f);
    // The advance drops to zero at the finish: 100 cells of 40 plus 80 make 4080.
    while (BuildOne() > 0) {
    }
    EXPECT_EQ(contraptions.currentY(), 4080);
}

TEST(ChallengeScript, RefusesEntriesThatMakeNoSense) {
    // In turn: an empty entry, a gap with nothing before it, two gaps in a row, a letter and a
    // trailing comma.
    for (const char* list : {"5,,7", "2.5,5", "5,2.5,1.5", "5,x", "5,"}) {
        EXPECT_THROW(ChallengeScript{list}, engine::Error) << list;
    }
}

} // namespace
} // namespace gulpo::test
