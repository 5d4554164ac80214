/*
 * Tests the daily challenge manager: the seed of a day, the entry made on the first request, the
 * streak, and how old or unusable days are dropped. The tests save a "DailyChallange" record or
 * let the manager make one, move the engine's clock and ask for today's challenge again. That
 * request does the work: on a new day it adds an entry, settles the streak and saves, so the
 * checks on these follow it.
 */
#include <gmock/gmock.h>

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/saved_data.h"
#include "core/records/stats.h"
#include "platform/device/clock.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::DateTime;

constexpr double HOUR = 60 * 60;
constexpr double DAY = 24 * HOUR;

/// It starts at noon on Wednesday, 5 March 2025.
class DailyChallengeTest : public testing::Test {
protected:
    static DailyChallangeMananger& daily() { return DailyChallangeMananger::instance(); }

    // Saves the given list of days with a streak of 4 and loads it, so a streak of 4 afterwards
    // means it was kept and any other value that it was changed.
    static void Load(const std::string& days) {
        SavedData::Save(R"({"_challenges":)" + days + R"(,"dailyChallengesStreak":4})", "DailyChallange");
        DailyChallangeMananger::Load();
    }

    static std::string Saved() { return SavedData::Load("DailyChallange").value().decryptedData(); }

    HeadlessEngine _engine;
};

TEST(DailyChallengeData, TheSeedIsMadeOfTheDateAndSomeDaysShareIt) {
    const std::vector<std::pair<DateTime, int>> rows{
        {DateTime(2025, 3, 5, 23), 2025305}, {DateTime(2024, 12, 31), 2025231}, {DateTime(2024, 11, 1), 2025101},
        {DateTime(2025, 1, 1), 2025101},     {DateTime(2024, 12, 1), 2025201},  {DateTime(2025, 2, 1), 2025201},
    };
    // The seed is year * 1000 + month * 100 + day. For 5 March 2025 that is 2025000 + 300 + 5 =
    // 2025305. Months above 9 run into the next year: 1 November 2024 gives 2024000 + 1100 + 1 =
    // 2025101, the same as 1 January 2025.
    for (const auto& [date, seed] : rows) {
        EXPECT_EQ(DailyChallengeData{date}.GetSeed(), seed) << date.ToIso();
    }
}

TEST_F(DailyChallengeTest, TheFirstCallOfADayMakesAndSavesItsEntry) {
    DailyChallangeMananger::Reset();
    EXPECT_EQ(Saved(), R"({"_challenges":null,"dailyChallengesStreak":0,"dailyChallengesStreakRecord":0})");

    Stats::instance().scoreFailedToReport.fill(9);
    const auto today = daily().GetTodaysChallengeData();
    const std::string saved = R"({"_challenges":[{"date":"2025-03-05T12:00:00+00:00","attempts":0,"record":0}],)"
                              R"("dailyChallengesStreak":1,"dailyChallengesStreakRecord":0})";
    EXPECT_EQ(Saved(), saved);
    // Reads the stats back from the save, which shows that the request itself cleared the entry at
    // index 5 and stored it.
    Stats::Load();
    EXPECT_THAT(Stats::instance().scoreFailedToReport, testing::ElementsAre(9, 9, 9, 9, 9, 0, 9, 9, 9));

    // Changed in memory only, so the unchanged save below shows that a second request on the same
    // day does not save again.
    today->attempts = 1;
    // Noon plus 11.9 hours is 23:54, still the same day; the further 0.2 hours below lead to 00:06
    // on the next.
    _engine.services().AdvanceClock(11.9 * HOUR);
    EXPECT_EQ(daily().GetTodaysChallengeData(), today);
    EXPECT_TRUE(daily().IsTodaysChallenge(today.get()));
    EXPECT_EQ(Saved(), saved);

    _engine.services().AdvanceClock(0.2 * HOUR);
    EXPECT_FALSE(daily().IsChallengeStillValid(*today));
    EXPECT_FALSE(daily().IsTodaysChallenge(nullptr));
}

TEST_F(DailyChallengeTest, TheStreakHoldsOnlyWhenYesterdayWasPlayedAndTomorrowWasNot) {
    const auto day = [](char dayOfMarch, char attempts) {
        return std::string(R"({"date":"2025-03-0)") + dayOfMarch + R"(T23:30:00","attempts":)" + attempts + "}";
    };
    // Today is the 5th. One attempt on the 4th keeps the streak at 4 without raising it; no
    // attempt on the 4th, or no entry for it, starts again at 1. An entry for the 6th breaks the
    // streak only if it has attempts.
    const std::vector<std::pair<std::string, int>> rows{{day('4', '1'), 4},
                                                        {day('4', '0'), 1},
                                                        {day('3', '3'), 1},
                                                        {day('4', '1') + "," + day('6', '0'), 4},
                                                        {day('4', '1') + "," + day('6', '1'), 1}};
    for (const auto& [days, streak] : rows) {
        Load("[" + days + "]");
        daily().GetTodaysChallengeData();
        EXPECT_EQ(daily().dailyChallengesStreak, streak) << days;
    }
}

TEST_F(DailyChallengeTest, SettingTheClockDoesNotBringANewDayEvenAfterARelaunch) {
    daily().GetTodaysChallengeData()->attempts = 3;
    daily().dailyChallengesStreak = 5;
    daily().dailyChallengesStreakRecord = 6;
    DailyChallangeMananger::Save();
    engine::TrustedClock::instance().EndSession();

    // Moves only the wall clock, which must not bring a new day even after the relaunch.
    // AdvanceClock further down lets a day really pass, and that does.
    _engine.services().MoveWallClock(DAY);
    _engine.Relaunch();
    DailyChallangeMananger::Load();
    EXPECT_EQ(daily().GetTodaysChallengeData()->attempts, 3);

    _engine.services().AdvanceClock(DAY);
    EXPECT_EQ(daily().GetTodaysChallengeData()->attempts, 0);
    EXPECT_EQ(daily().dailyChallengesStreak, 5) << "yesterday was played";
    EXPECT_EQ(daily().dailyChallengesStreakRecord, 6);
}

TEST_F(DailyChallengeTest, KeepsAWeek) {
    for (int day = 0; day < 8; ++day) {
        daily().GetTodaysChallengeData();
        _engine.services().AdvanceClock(DAY);
    }
    // The loop asked on 5 to 12 March, eight days, so the eighth entry pushed out the first and
    // seven are left.
    EXPECT_FALSE(daily().GetChallengeDataForDate(DateTime(2025, 3, 5)));
    EXPECT_TRUE(daily().GetChallengeDataForDate(DateTime(2025, 3, 6)));
}

TEST_F(DailyChallengeTest, ALongerListLosesOneDayForEachNewOne) {
    std::string days;
    // Makes ten days, 23 February to 4 March, which is more than the week that is kept.
    for (DateTime day(2025, 2, 23); day.date() < DateTime(2025, 3, 5); day = day.AddDays(1)) {
        days += std::string(days.empty() ? "" : ",") + R"({"date":")" + day.ToIso() + R"("})";
    }
    Load("[" + days + "]");
    for (const int oldest : {24, 25}) {
        daily().GetTodaysChallengeData();
        _engine.services().AdvanceClock(DAY);
        // The request on 5 March drops only the 23rd and the one on 6 March only the 24th, so the
        // list keeps its length of ten instead of shrinking to seven.
        EXPECT_FALSE(daily().GetChallengeDataForDate(DateTime(2025, 2, oldest - 1)));
        EXPECT_TRUE(daily().GetChallengeDataForDate(DateTime(2025, 2, oldest)));
    }
}

TEST_F(DailyChallengeTest, AnUnusableDayEmptiesTheManager) {
    Load("null");
    // A list that is null counts as empty and the streak survives, whereas one bad day in a list
    // resets the streak along with everything else.
    EXPECT_EQ(daily().dailyChallengesStreak, 4);
    for (const char* days : {"[null]", R"([{"date":null}])", R"([{"attempts":"2"}])"}) {
        Load(days);
        EXPECT_EQ(daily().dailyChallengesStreak, 0) << days;
    }
    EXPECT_TRUE(_engine.HasLogged("Exception: "));
}

} // namespace
} // namespace gulpo::test
