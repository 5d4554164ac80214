/*
 * Books a finished run in the records that belong to its mode. RecordRun counts the game, passes
 * the shared Stats to the function for the mode and saves Stats last, so that one save covers the
 * changes made on the way. Each of those functions updates its records before it sends its event,
 * which therefore carries the values after the run. Daily and challenge records live outside Stats
 * and have saves of their own.
 */
#include "screens/page/run_records.h"

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "platform/device/clock.h"
#include "platform/online/analytics.h"
#include "platform/runtime/log.h"
#include "services/achievements/local_achievements.h"
#include "services/consent/gdpr.h"
#include "services/scores/scores_and_achievements_manager.h"

namespace gulpo {
namespace {

// Takes the fields by value so that it can append the completion to them. That figure rests on the
// percentages stored by the last LocalAchievements::Check, which nothing here calls, so this run
// may not be counted in it yet.
void Track(std::string_view event, std::vector<engine::AnalyticsField> fields) {
    if (Gdpr::IsTrackingAllowed()) {
        fields.push_back({"completion", LocalAchievements::instance().CalcCompletion()});
        engine::Analytics::instance().LogEvent(event, fields);
    }
}

void RecordNormalRun(Stats& stats) {
    // The old score must move before it is overwritten. With a last score of 300 and a game of
    // 450, previous becomes 300 and last 450; in the other order both would be 450.
    stats.scorePrevious = stats.scoreLast;
    stats.scoreLast = stats.scoreGame;
    stats.UpdateAverage(GameModes::Normal);
    stats.UpdateRecords(GameModes::Normal);

    ScoresAndAchievementsManager& service = ScoresAndAchievementsManager::instance();
    service.ReportScore(stats.scoreLast, Leaderboards::Best_Score);
    service.LoadScores(Leaderboards::Best_Score, LeaderboardTimeScopes::AllTime, /*force=*/false);

    Track("gameOver", {{"score", stats.scoreGame},
                       {"record", stats.scoreRecord},
                       {"diamondsCollected", stats.diamondsCollectedGame},
                       {"diamondsBalance", stats.diamondsBalance},
                       {"trail", Settings::instance().activeTrail.value_or("")}});
}

void SetDailyRecord(DailyChallengeData& day, int score) {
    ScoresAndAchievementsManager& service = ScoresAndAchievementsManager::instance();
    const Leaderboards board = Core::FindLeaderboardForDate(day.date);
    service.ReportScore(score, board);
    // Marks the scores held for this board as never loaded, so that a list fetched before this
    // report does not pass for current.
    service.GetScoreSet(board).lastScoreLoadTime = ScoreSet::NEVER_LOADED;

    // The record has to be in place before the save, or the old one would be stored.
    day.record = score;
    DailyChallangeMananger::Save();
    service.ReportScore(DailyChallangeMananger::instance().dailyChallengesStreak,
                        Leaderboards::Best_Daily_Challenge_Streak);
}

void RecordDailyRun(Stats& stats, DailyChallengeData& day) {
    ++stats.dailyChallengesPlayed;
    stats.lastDailyChallengePlayedDateTime = engine::WallClock::Now();
    // Only a higher score counts: with a record of 40, another 40 changes and reports nothing,
    // while 41 does both.
    if (stats.scoreGame > day.record) {
        SetDailyRecord(day, stats.scoreGame);
    }
    engine::Log("Core.currentDailyChallange.date: {}", day.date.ToIso());

    const DailyChallangeMananger& days = DailyChallangeMananger::instance();
    Track("gameOverDailyChallenge", {{"date", day.date.ToIso()},
                                     {"seed", day.GetSeed()},
                                     {"attempts", day.attempts},
                                     {"record", day.record},
                                     {"dailyChallengesPlayed", stats.dailyChallengesPlayed},
                                     {"dailyChallengesStreak", days.dailyChallengesStreak},
                                     {"dailyChallengesStreakRecord", days.dailyChallengesStreakRecord}});
}

void RecordChallengeRun(int score, ChallengeInfo& challenge, bool cleared) {
    const bool isBest = score > challenge.bestScore;
    if (isBest) {
        challenge.bestScore = score;
    }
    // The count rises only for a cleared run, because && stops before the increment otherwise.
    // Going from 0 to 1 asks for the animation; a second clear makes it 2 and leaves the flag
    // alone.
    if (cleared && ++challenge.clearCount == 1) {
        Core::doClearedAnimation = true;
    }
    // A run can clear the challenge without a best score, or set one without clearing it, and
    // either is reason enough to save.
    if (isBest || cleared) {
        ChallengesData::Save();
    }
    Track("gameOverChallenge",
          {{"challengeName", "Challenge_" + challenge.challengesSetId + "_" + challenge.challengeId},
           {"setId", challenge.challengesSetId},
           {"challengeId", challenge.challengeId},
           {"succes", cleared},
           {"attemptCount", challenge.attemptCount},
           {"clearCount", challenge.clearCount},
           {"bestScore", challenge.bestScore}});
}

} // namespace

// Stats must still hold the score of the run. For Daily and Challenge the matching pointer in Core
// must be set and still name what was played, as it is dereferenced here.
void RecordRun(GameModes mode, bool cleared) {
    Stats& stats = Stats::instance();
    ++stats.gamesPlayed;
    switch (mode) {
    case GameModes::Normal:
        RecordNormalRun(stats);
        break;
    case GameModes::Daily:
        RecordDailyRun(stats, *Core::currentDailyChallange);
        break;
    case GameModes::Challenge:
        RecordChallengeRun(stats.scoreGame, *Core::activeChallenge, cleared);
        break;
    }
    Stats::Save();
}

} // namespace gulpo
