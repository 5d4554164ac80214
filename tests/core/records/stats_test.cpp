/*
 * Finished games are fed through the shared statistics, and the resulting records, averages,
 * medals and streaks are compared with values worked out by hand. Play goes through the calls of
 * one game in order: reset, set the results, update the average, update the records. Other tests
 * save and load the record "Stats" around a relaunch, a change of date or a damaged field.
 */
#include <gmock/gmock.h>

#include "core/records/saved_data.h"
#include "core/records/stats.h"
#include "platform/storage/json.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using testing::ElementsAre;

// In seconds, the unit in which the clock is advanced.
constexpr double DAY = 24 * 60 * 60;

class StatsTest : public testing::Test {
protected:
    static Stats& stats() { return Stats::instance(); }

    // Plays one whole game per score. The reset comes first because it prepares the fields that
    // the results are then written to. Diamonds are a tenth of the score, so 300 points bring 30.
    static void Play(const std::vector<int>& scores, GameModes mode = GameModes::Normal) {
        for (const int score : scores) {
            stats().ResetForNewGame(mode);
            stats().scoreLast = score;
            stats().diamondsCollectedGame = score / 10;
            stats().UpdateAverage(mode);
            stats().UpdateRecords(mode);
        }
    }

    HeadlessEngine _engine;
};

TEST_F(StatsTest, KeepsRecordsTheAverageAndTheLastTwelveScores) {
    EXPECT_EQ(stats().mostRecentScore(), 0);
    // Thirteen scores go into twelve places, so the oldest, 1, drops out. The total still counts
    // it: 91 / 13 = 7. The last two are swapped so that the record, 13, differs from the newest
    // score, 12.
    Play({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12});
    EXPECT_THAT(stats().recentScores, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12));
    EXPECT_EQ(stats().mostRecentScore(), 12);
    EXPECT_EQ(stats().scorePrevious, 13);
    EXPECT_EQ(stats().scoreRecord, 13);
    EXPECT_EQ(stats().scoreTotal, 91);
    EXPECT_DOUBLE_EQ(stats().scoreAverage, 7);
}

TEST_F(StatsTest, OtherModesCountOnlyTheirDiamonds) {
    Play({300}, GameModes::Daily);
    // Its 20 diamonds are fewer than the 30 before and must not lower the record.
    Play({200}, GameModes::Challenge);
    EXPECT_EQ(stats().diamondsCollectedRecord, 30);
    EXPECT_EQ(stats().scoreRecord + stats().scorePrevious + stats().scoreAverageCount + stats().medalStreak, 0);
}

TEST_F(StatsTest, CountsMedalsAndTheirStreaks) {
    // Medals begin at 250, 500, 750 and 1000. This gives two bronze, one diamond and three gold, a
    // streak of six that 249 ends, and then a new streak of one with the last diamond. Streaks of
    // a single rank break as soon as another rank is won.
    Play({250, 499, 1000, 750, 750, 750, 249, 5000});
    EXPECT_THAT(stats().medalsCollected, ElementsAre(2, 0, 3, 2));
    EXPECT_THAT(stats().medalStreaks, ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(stats().medalStreaksRecords, ElementsAre(2, 0, 3, 1));
    EXPECT_EQ(stats().medalStreak, 1);
    EXPECT_EQ(stats().medalStreakRecord, 6);

    // The counts sit on both sides of a limit: 99 is still Once, 100 is already Cleared.
    stats().medalsCollected = {0, 99, 100, 250};
    EXPECT_EQ(stats().DetermineRankState(Ranks::Bronze), Rank_States::None);
    EXPECT_EQ(stats().DetermineRankState(Ranks::Silver), Rank_States::Once);
    EXPECT_EQ(stats().DetermineRankState(Ranks::Gold), Rank_States::Cleared);
    EXPECT_EQ(stats().DetermineRankState(Ranks::Diamond), Rank_States::Complete);
}

TEST_F(StatsTest, RisingRanksStartAtBronze) {
    // A full climb counts four. Skipping silver leaves the streak at 1, a bronze after gold starts
    // again at 1, and a silver whose bronze was cut off by a game without a medal counts nothing.
    const std::vector<std::pair<std::vector<int>, int>> rows{
        {{250, 500, 750, 1000}, 4}, {{250, 750}, 1}, {{250, 500, 750, 250}, 1}, {{250, 10, 500}, 0}};
    for (const auto& [scores, streak] : rows) {
        // Without this a row would continue the streak of the row before.
        Stats::Reset();
        Play(scores);
        EXPECT_EQ(stats().increasingRankStreak, streak) << testing::PrintToString(scores);
    }
}

TEST_F(StatsTest, ARelaunchEndsTheSessionAndANewDayEndsTheDay) {
    Play({40, 30});
    Stats::Save();
    _engine.Relaunch();
    Stats::Load();
    // The session's records are gone after loading, while the day's record stays because the date
    // is the same.
    EXPECT_EQ(stats().scoreSessionRecord + stats().scoreSessionRecordPrevious, 0);
    EXPECT_EQ(stats().scoreDailyRecord, 40);

    _engine.services().AdvanceClock(DAY);
    // The change of date takes effect when a game begins, not when the clock moves.
    stats().ResetForNewGame(GameModes::Normal);
    EXPECT_EQ(stats().scoreDailyRecord + stats().scoreDailyRecordPrevious, 0);
    EXPECT_EQ(stats().scoreRecordPrevious, 40);
}

TEST_F(StatsTest, OneSessionResetCanBeSkipped) {
    Play({40});
    // The flag is used up by one call, so the second reset below does clear the record.
    stats().skipNextSessionReset = true;
    stats().ResetSessionRecord();
    EXPECT_EQ(stats().scoreSessionRecord, 40);
    stats().ResetSessionRecord();
    EXPECT_EQ(stats().scoreSessionRecord, 0);
}

TEST_F(StatsTest, StoresEveryFieldAndThenTheNewestScore) {
    Play({260});
    Stats::Save();
    const std::string json = SavedData::Load("Stats").value().decryptedData();
    // The count covers the computed mostRecentScore too, so it has to change along with the set of
    // stored fields.
    EXPECT_EQ(engine::Json::parse(json).size(), 53u);
    EXPECT_THAT(json, testing::StartsWith(R"({"gamesPlayed":0,"lastPlayedDate":"2025-03-05T00:00:00",)"));
    EXPECT_THAT(json, testing::EndsWith(R"("lastReportedFriendRank":-1,"mostRecentScore":260})"));
}

TEST_F(StatsTest, ARecordThatCouldNotBeIndexedGivesTheDefaults) {
    for (const std::string fault : {R"("recentScoreIdx":13)", R"("recentScoreIdx":-1)", R"("recentScores":[1,2])",
                                    R"("medalsCollected":null)", R"("scoreFailedToReport":[])"}) {
        // Three different numbers tell the outcomes apart: 3 would mean the load changed nothing,
        // 7 that the damaged record was partly taken over, and 0 that the defaults were set.
        stats().gamesPlayed = 3;
        SavedData::Save(R"({"gamesPlayed":7,)" + fault + "}", "Stats");
        Stats::Load();
        EXPECT_EQ(stats().gamesPlayed, 0) << fault;
    }
}

} // namespace
} // namespace gulpo::test
