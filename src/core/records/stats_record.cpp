/*
 * Keeps the statistics as one stored record and gives access to the shared object that the game
 * works on. Load fills that object from the record and then applies what a new launch changes: a
 * new day clears the day's bests, and the session's bests start from zero. Save and Reset write
 * the same object back, and Describe names the values that make up the record.
 */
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
    // Assigns into the existing object, so references taken from instance() earlier stay valid and
    // see the loaded values.
    stats = LoadRecord<Stats>(KEY).value_or(Stats());
    // Has to follow the assignment, because it compares today with the stored lastPlayedDate.
    stats.CheckDailyRecord();
    // Cleared directly and not through ResetSessionRecord, so a stored skipNextSessionReset
    // neither prevents this nor is used up by it.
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

// The strings are written out apart from the member names, so renaming a member does not rename
// its value in the record. A new member needs a line here to be part of it.
void Stats::Describe(RecordFields& fields) {
    fields.Count("gamesPlayed", gamesPlayed);
    fields.Field("lastPlayedDate", lastPlayedDate);
    fields.Field("lastDailyChallengePlayedDateTime", lastDailyChallengePlayedDateTime);
    fields.Field("skipNextSessionReset", skipNextSessionReset);
    fields.Count("dailyChallengesPlayed", dailyChallengesPlayed);
    fields.Count("lastIncentivizedAdAtGame", lastIncentivizedAdAtGame);
    fields.Field("adFrequency", adFrequency);
    fields.Count("ignoredUnlockButtons", ignoredUnlockButtons);
    fields.Count("tutorialsCompleted", tutorialsCompleted);

    fields.Count("scoreGame", scoreGame);
    fields.Count("scoreGamePerfectRecord", scoreGamePerfectRecord);
    fields.Count("scoreLast", scoreLast);
    fields.Count("scorePrevious", scorePrevious);
    fields.Count("scoreRecord", scoreRecord);
    fields.Count("scoreRecordPrevious", scoreRecordPrevious);
    fields.Count("scoreSessionRecord", scoreSessionRecord);
    fields.Count("scoreSessionRecordPrevious", scoreSessionRecordPrevious);
    fields.Count("scoreDailyRecord", scoreDailyRecord);
    fields.Count("scoreDailyRecordPrevious", scoreDailyRecordPrevious);
    fields.Count("scoreAverage", scoreAverage);
    fields.Count("scoreAverageCount", scoreAverageCount);
    fields.Count("scoreTotal", scoreTotal);

    fields.Count("gameOverBitten", gameOverBitten);
    fields.Field("previousStartContraption", previousStartContraption);
    fields.Count("diamondsBalance", diamondsBalance);
    fields.Count("lastFreeGiftAmount", lastFreeGiftAmount);
    fields.Count("diamondsCollectedGame", diamondsCollectedGame);
    fields.Count("diamondsCollectedRecord", diamondsCollectedRecord);
    fields.Count("diamondsCollectedTotal", diamondsCollectedTotal);
    fields.Count("diamondsLostTotal", diamondsLostTotal);
    fields.Count("walkedOffBackTotal", walkedOffBackTotal);
    fields.Count("freeGiftsClaimed", freeGiftsClaimed);
    fields.Count("incenticizedAdsWatched", incenticizedAdsWatched);
    fields.Field("facebookButtonNeeded", facebookButtonNeeded);
    fields.Field("rateButtonNeeded", rateButtonNeeded);
    fields.Field("unlockButtonNeeded", unlockButtonNeeded);
    fields.Count("gamesUntilRandomRewardShare", gamesUntilRandomRewardShare);
    fields.Count("lastToGoDisplayedAt", lastToGoDisplayedAt);

    fields.Count("recentScores", recentScores);
    // The index must lie within 0 to 12, because AddRecentScore and mostRecentScore reach for
    // recentScores.at(recentScoreIdx - 1): 13 would ask for slot 12 of slots 0 to 11, and at()
    // would throw.
    fields.Field("recentScoreIdx", recentScoreIdx, 0, NR_OF_RECENT_SCORES);
    fields.Count("medalsCollected", medalsCollected);
    fields.Count("medalStreaks", medalStreaks);
    fields.Count("medalStreaksRecords", medalStreaksRecords);
    fields.Count("medalStreak", medalStreak);
    fields.Count("medalStreakRecord", medalStreakRecord);
    fields.Field("previousRank", previousRank);
    fields.Count("increasingRankStreak", increasingRankStreak);
    fields.Count("increasingRankStreakRecord", increasingRankStreakRecord);

    fields.Count("scoreFailedToReport", scoreFailedToReport);
    fields.Count("lastReportedCompletionPercentage", lastReportedCompletionPercentage);
    fields.Field("lastReportedGlobalRank", lastReportedGlobalRank);
    fields.Field("lastReportedFriendRank", lastReportedFriendRank);
    // Worked out from recentScores and recentScoreIdx, with no member of its own to hold it.
    fields.Computed("mostRecentScore", mostRecentScore());
}

} // namespace gulpo
