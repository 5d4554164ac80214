#include "core/records/record.h"
#include "core/records/stats.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

namespace {

constexpr std::string_view KEY = "Stats";

} // namespace

Stats& Stats::instance() {
    return engine::Singleton<Stats>::Get();
}

void Stats::Load() {
    Stats& stats = instance();
    stats = LoadRecord<Stats>(KEY).value_or(Stats());
    stats.CheckDailyRecord();
    stats.scoreSessionRecord = 0;
    stats.scoreSessionRecordPrevious = 0;
}

void Stats::Save() {
    SaveRecord(KEY, instance());
}

void Stats::Reset() {
    instance() = Stats();
    Save();
}

void Stats::Describe(RecordFields& fields) {
    fields.Field("gamesPlayed", gamesPlayed);
    fields.Field("lastPlayedDate", lastPlayedDate);
    fields.Field("lastDailyChallengePlayedDateTime", lastDailyChallengePlayedDateTime);
    fields.Field("skipNextSessionReset", skipNextSessionReset);
    fields.Field("dailyChallengesPlayed", dailyChallengesPlayed);
    fields.Field("lastIncentivizedAdAtGame", lastIncentivizedAdAtGame);
    fields.Field("adFrequency", adFrequency);
    fields.Field("ignoredUnlockButtons", ignoredUnlockButtons);
    fields.Field("tutorialsCompleted", tutorialsCompleted);

    fields.Field("scoreGame", scoreGame);
    fields.Field("scoreGamePerfectRecord", scoreGamePerfectRecord);
    fields.Field("scoreLast", scoreLast);
    fields.Field("scorePrevious", scorePrevious);
    fields.Field("scoreRecord", scoreRecord);
    fields.Field("scoreRecordPrevious", scoreRecordPrevious);
    fields.Field("scoreSessionRecord", scoreSessionRecord);
    fields.Field("scoreSessionRecordPrevious", scoreSessionRecordPrevious);
    fields.Field("scoreDailyRecord", scoreDailyRecord);
    fields.Field("scoreDailyRecordPrevious", scoreDailyRecordPrevious);
    fields.Field("scoreAverage", scoreAverage);
    fields.Field("scoreAverageCount", scoreAverageCount);
    fields.Field("scoreTotal", scoreTotal);

    fields.Field("gameOverBitten", gameOverBitten);
    fields.Field("previousStartContraption", previousStartContraption);
    fields.Field("diamondsBalance", diamondsBalance);
    fields.Field("lastFreeGiftAmount", lastFreeGiftAmount);
    fields.Field("diamondsCollectedGame", diamondsCollectedGame);
    fields.Field("diamondsCollectedRecord", diamondsCollectedRecord);
    fields.Field("diamondsCollectedTotal", diamondsCollectedTotal);
    fields.Field("diamondsLostTotal", diamondsLostTotal);
    fields.Field("walkedOffBackTotal", walkedOffBackTotal);
    fields.Field("freeGiftsClaimed", freeGiftsClaimed);
    fields.Field("incenticizedAdsWatched", incenticizedAdsWatched);
    fields.Field("facebookButtonNeeded", facebookButtonNeeded);
    fields.Field("rateButtonNeeded", rateButtonNeeded);
    fields.Field("unlockButtonNeeded", unlockButtonNeeded);
    fields.Field("gamesUntilRandomRewardShare", gamesUntilRandomRewardShare);
    fields.Field("lastToGoDisplayedAt", lastToGoDisplayedAt);

    fields.Field("recentScores", recentScores);
    fields.Field("recentScoreIdx", recentScoreIdx, 0, NR_OF_RECENT_SCORES);
    fields.Field("medalsCollected", medalsCollected);
    fields.Field("medalStreaks", medalStreaks);
    fields.Field("medalStreaksRecords", medalStreaksRecords);
    fields.Field("medalStreak", medalStreak);
    fields.Field("medalStreakRecord", medalStreakRecord);
    fields.Field("previousRank", previousRank);
    fields.Field("increasingRankStreak", increasingRankStreak);
    fields.Field("increasingRankStreakRecord", increasingRankStreakRecord);

    fields.Field("scoreFailedToReport", scoreFailedToReport);
    fields.Field("lastReportedCompletionPercentage", lastReportedCompletionPercentage);
    fields.Field("lastReportedGlobalRank", lastReportedGlobalRank);
    fields.Field("lastReportedFriendRank", lastReportedFriendRank);
    fields.Computed("mostRecentScore", mostRecentScore());
}

} // namespace gulpo
