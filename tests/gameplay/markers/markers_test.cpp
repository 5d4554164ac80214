/*
 * Checks which marker lines appear, at what height, and when they report being passed. The fixture
 * is the listener and collects the reports as words in one string, so their order counts too.
 * Record and remote markers are asked for one band of heights at a time, and a unit of score
 * stands for 20 of height.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contraptions/challenges/challenge_info.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/markers/level_end.h"
#include "gameplay/markers/record_markers.h"
#include "gameplay/markers/remote_score_markers.h"
#include "gameplay/markers/score_marker.h"
#include "services/scores/score_set.h"
#include "support/playfield.h"
#include "support/screen_contents.h"
#include "ui/text/qv_label.h"

namespace gulpo::test {
namespace {

using Heights = std::vector<float>;

class MarkersTest : public testing::Test, public LineListener {
protected:
    bool isPlaying() const override { return playing; }
    void LevelEndEnteredScreen(const LevelEnd& /*line*/) override { events += "seen "; }
    void LevelEndPassed(const LevelEnd& /*line*/) override { events += "level "; }
    void ScoreMarkerPassed(const ScoreMarker& /*line*/) override { events += "record "; }

    // Keeps the order of the layer's children, so expectations check the order of adding as well.
    static Heights HeightsOn(const engine::Container& layer) {
        Heights heights;
        for (const auto& marker : layer.children()) {
            heights.push_back(marker->y());
        }
        return heights;
    }

    /// Highest first, as a leaderboard has them.
    static std::vector<Score> Rows(std::initializer_list<std::int64_t> scores) {
        std::vector<Score> rows;
        for (const std::int64_t score : scores) {
            rows.push_back({.score = score, .playerId = "other"});
        }
        return rows;
    }

    Playfield field;
    engine::Container& remoteLayer = *field.layers().remoteScoreMarkers;
    bool playing = true;
    std::string events;
};

TEST_F(MarkersTest, ALineFiresOnceAndNotBeforeItsFirstRoundOfColours) {
    const LevelEnd& line = Core::AddLevelEnd(100, *this, "300", 3);
    Playfield::PutFinger({0, 101});
    // The finger is already above the line, yet the pass is held back for these 23 frames and then
    // reported once.
    field.Play(23);
    EXPECT_EQ(events, "seen ");
    field.Play(60);
    EXPECT_EQ(events, "seen level ");

    const engine::Container& row = static_cast<engine::Container&>(*line.children().front());
    const auto& rightHalf = static_cast<engine::Sprite&>(*row.children().back());
    EXPECT_EQ(row.y(), 0);
    EXPECT_EQ(rightHalf.color(), engine::Color(0.8f, 0.8f, 0.8f, 1));
}

TEST_F(MarkersTest, AfterTheRunOnlyRecordLinesAreStillPassed) {
    playing = false;
    Core::AddLevelEnd(400, *this, "FINISH", 1);
    Core::AddScoreMarker(400, *this, "BEST");
    field.Play(30);
    EXPECT_EQ(events, "");
    // Shifts both lines from 400 to -300. Although the run is over, the score marker still reports
    // its pass, while the level end reports merely being seen.
    Core::offset.y = -700;
    field.Play(5);
    EXPECT_EQ(events, "record seen ");
}

TEST_F(MarkersTest, AReusedLevelLineShowsOnlyItsNewTextInTheRightFont) {
    Core::AddLevelEnd(0, *this, "FINISH", 1);
    EXPECT_TRUE(dynamic_cast<const QVLabel*>(FindText("FINISH").value().node));
    Core::RemoveAllGizmos();
    Core::AddLevelEnd(0, *this, "300", 3);
    EXPECT_FALSE(FindText("FINISH"));
    EXPECT_FALSE(dynamic_cast<const QVLabel*>(FindText("300").value().node));
}

TEST_F(MarkersTest, OfEqualScoresOnlyTheMostImportantGetsALine) {
    Stats& stats = Stats::instance();
    stats.scoreRecord = stats.scoreDailyRecord = 120;
    stats.scoreSessionRecord = 119;
    stats.scorePrevious = 9;
    stats.scoreAverage = 10.9;
    // 120 stands at 2400, on the edge of both bands, and must be added once, by the first. The
    // average of 10.9 is cut to 10 and stands at 200; the previous score of 9 gets no line.
    RecordMarkers(*this, 0, 2400).AddScoreMarkers(GameModes::Normal);
    RecordMarkers(*this, 2400, 3000).AddScoreMarkers(GameModes::Normal);
    EXPECT_EQ(HeightsOn(*Core::markerLayer), (Heights{2400, 2380, 200}));

    // Moves the line into view, where its text can be found: the overall record has won over the
    // equal daily one.
    Core::markerLayer->SetY(-2400);
    EXPECT_TRUE(FindText(Text("MARKER_OVERALL_RECORD")));
    EXPECT_FALSE(FindText(Text("MARKER_DAILY_RECORD")));
}

TEST_F(MarkersTest, AClearedChallengeHasNoRecordLine) {
    Core::activeChallenge = std::make_shared<ChallengeInfo>();
    Core::activeChallenge->length = 50;
    // 50 cells of 40 end at 2000, a score of 100, so a best of 100 is the finish itself. A best of
    // 60 still gets its line at 1200.
    for (const int best : {100, 60}) {
        Core::activeChallenge->bestScore = best;
        RecordMarkers(*this, 0, 5000).AddScoreMarkers(GameModes::Challenge);
    }
    EXPECT_EQ(HeightsOn(*Core::markerLayer), Heights{1200});
}

TEST_F(MarkersTest, FriendsCrowdTogetherAndStrangersKeepTheirDistance) {
    RemoteScoreMarkers markers(remoteLayer);
    const ScoreSet scores{.friendScores = Rows({21, 20, 10}), .globalScores = Rows({90, 80, 50, 15})};
    // The friends with 20 and 21 stand just 20 apart. The global 15, at 300, gets no row so near
    // to them, nor does 80, which is 200 below the leader at 1800.
    markers.AddRemoteScoreMarkers(scores, 0, 1000);
    EXPECT_EQ(HeightsOn(remoteLayer), (Heights{400, 420}));
    markers.AddRemoteScoreMarkers(scores, 1000, 2000);
    EXPECT_EQ(HeightsOn(remoteLayer), (Heights{400, 420, 1000, 1800}));
}

TEST_F(MarkersTest, ARowThatFindsTheScreenFullIsNotShownLater) {
    RemoteScoreMarkers markers(remoteLayer);
    const ScoreSet scores{.friendScores = Rows({70, 60, 50, 40, 30, 20})};
    // The rows at 400 to 1000 fill the screen and the one at 1200 misses out. Raising the bottom
    // to 900 frees places, but the second call, though its band starts at 0 again, adds just the
    // new 1400.
    markers.AddRemoteScoreMarkers(scores, 0, 1300);
    Core::bottomVisibleY = 900;
    markers.UpdateScoreMarkers();
    markers.AddRemoteScoreMarkers(scores, 0, 1500);
    EXPECT_EQ(HeightsOn(remoteLayer), (Heights{1000, 1400}));
}

TEST_F(MarkersTest, WildRowsFromOutsideDoNoHarm) {
    RemoteScoreMarkers markers(remoteLayer);
    // Times 20 this overflows 64 bits: 20 * 2^62 vanishes and 400 remains, inside the band. The
    // score must be refused for its size, as the product looks harmless.
    constexpr std::int64_t WRAPS_INTO_THE_BAND = (std::int64_t{1} << 62) + 20;
    ScoreSet scores{.friendScores = Rows({std::numeric_limits<std::int64_t>::max(), WRAPS_INTO_THE_BAND, 12, -5})};
    scores.friendScores[2].alias = "<color=#FF0000>Al</color>";
    markers.AddRemoteScoreMarkers(scores, 0, 1000);
    ASSERT_EQ(HeightsOn(remoteLayer), Heights{240});
    EXPECT_GT(FindText(scores.friendScores[2].alias).value().bounds.width, 100) << "the tags are shown, not obeyed";

    scores.friendScores = Rows({30});
    // A row already shown stays when its score is gone from the set.
    markers.AddRemoteScoreMarkers(scores, 0, 1000);
    EXPECT_EQ(HeightsOn(remoteLayer), (Heights{240, 600}));
}

} // namespace
} // namespace gulpo::test
