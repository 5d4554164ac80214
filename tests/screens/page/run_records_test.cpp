/*
 * Records finished runs in each game mode and checks what leaves the game: analytics events,
 * posted scores and stored counts. The fixture puts a recording analytics object and a scripted
 * games service in place before the game starts, signs the player in and picks a daily level and a
 * challenge. Record() then hands over one run at a time, with the score passed through the shared
 * Stats and not as an argument.
 */
#include <gmock/gmock.h>

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "platform/online/analytics.h"
#include "platform/runtime/process_state.h"
#include "screens/page/run_records.h"
#include "services/consent/gdpr.h"
#include "support/game_harness.h"
#include "support/scripted_online.h"

namespace gulpo::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Keeps each event as its name followed by its keys.
struct RecordingAnalytics final : engine::Analytics {
    void StartSession(std::string_view /*apiKey*/, bool /*logging*/) override {}
    void LogEvent(std::string_view name, const std::vector<engine::AnalyticsField>& fields) override {
        // The reference stays valid through the loop because nothing else is added to the list
        // meanwhile.
        std::string& event = events.emplace_back(name);
        for (const engine::AnalyticsField& field : fields) {
            event += " " + field.key;
        }
    }

    std::vector<std::string> events;
};

class RunRecordsTest : public testing::Test {
protected:
    RunRecordsTest() {
        game.WaitForMenu();
        service->AnswerSignIn(true);
        // Drops whatever was posted up to and including sign-in, so the tests see only the scores
        // of their own runs.
        service->postedScores.clear();
        Core::currentDailyChallange = DailyChallangeMananger::instance().GetTodaysChallengeData();
        Core::activeChallenge = ChallengesData::instance().GetChallengeInfo("EASY", "1");
    }

    // Called while the game member is still being constructed, so that the game finds these two
    // objects from its very start.
    void Provide() {
        engine::Singleton<engine::Analytics>::Set(analytics);
        engine::Singleton<engine::GamesService>::Set(service);
    }

    static void Record(GameModes mode, int score, bool cleared = false) {
        Stats::instance().scoreGame = score;
        RecordRun(mode, cleared);
    }

    // This and the service must stay declared above the game, whose construction calls Provide()
    // and so needs both pointers to be set.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ScriptedGamesService> service = std::make_shared<ScriptedGamesService>();
    GameHarness game{ReturningPlayer(nullptr, {.beforeStart = [this] { Provide(); }})};
};

TEST_F(RunRecordsTest, EachModeSendsItsEventOnlyWhileTrackingIsAllowed) {
    for (const bool allowed : {true, false}) {
        Gdpr::SetIsTrackingAllowed(allowed);
        for (const GameModes mode : {GameModes::Normal, GameModes::Daily, GameModes::Challenge}) {
            Record(mode, 10);
        }
    }
    // Six runs are recorded above, on top of one already counted. The three without tracking count
    // as well, although they send no event.
    EXPECT_EQ(Stats::instance().gamesPlayed, 7);
    EXPECT_THAT(
        analytics->events,
        ElementsAre("gameOver score record diamondsCollected diamondsBalance trail completion",
                    "gameOverDailyChallenge date seed attempts record dailyChallengesPlayed dailyChallengesStreak "
                    "dailyChallengesStreakRecord completion",
                    "gameOverChallenge challengeName setId challengeId succes attemptCount clearCount bestScore "
                    "completion"));
}

TEST_F(RunRecordsTest, ADailyRunIsReportedOnlyWhenItIsTheDaysBest) {
    Record(GameModes::Daily, 40);
    EXPECT_THAT(service->postedScores, ElementsAre(Pair(_, 40), Pair(_, 1))) << "the score, and the streak";

    // The same score again is no improvement, so neither score nor streak is posted, yet the run
    // still counts as played. The record for normal runs stays at 0, which shows that daily scores
    // are kept apart from it.
    service->postedScores.clear();
    Record(GameModes::Daily, 40);
    EXPECT_THAT(service->postedScores, IsEmpty());
    EXPECT_EQ(Stats::instance().dailyChallengesPlayed, 2);
    EXPECT_EQ(Stats::instance().scoreRecord, 0);

    Record(GameModes::Normal, 5);
    EXPECT_THAT(service->postedScores, ElementsAre(Pair(_, 5)));
}

TEST_F(RunRecordsTest, OnlyTheFirstClearOfAChallengeIsCelebrated) {
    Record(GameModes::Challenge, 80, /*cleared=*/true);
    // Reads the flag and clears it in one step. Otherwise the check after the second clear would
    // see the value left by the first.
    EXPECT_TRUE(std::exchange(Core::doClearedAnimation, false));
    Record(GameModes::Challenge, 80, /*cleared=*/true);
    EXPECT_FALSE(Core::doClearedAnimation);

    // Loads the challenges again, so the count of 2 has to come from storage and shows that the
    // second clear was saved too.
    ChallengesData::Load();
    EXPECT_EQ(ChallengesData::instance().GetChallengeInfo("EASY", "1")->clearCount, 2);
}

} // namespace
} // namespace gulpo::test
