#pragma once

#include <array>

#include "core/vocabulary/game_modes.h"
#include "core/vocabulary/leaderboards.h"
#include "core/vocabulary/ranks.h"
#include "platform/storage/date_time.h"

namespace gulpo {

class RecordFields;

/// The player's statistics and records. Whoever changes one saves. Scores and medals are those of normal runs.
class Stats {
public:
    static constexpr int NR_OF_RECENT_SCORES = 12;

    using PerRank = std::array<int, Ranks::NrOfRanks>;

    static Stats& instance();

    /// Takes the stored record, or the defaults when there is no usable one, and starts a new session.
    static void Load();
    static void Save();

    /// Saves the defaults.
    static void Reset();

    /// The highest rank that the score reaches, or `Ranks::None`.
    static int DetermineRankFromScore(int score);

    /// The highest state that the medals of that rank reach, or `Rank_States::None`.
    int DetermineRankState(int rank) const;

    /// At the start of every run. Saves.
    void ResetForNewGame(GameModes gameMode);

    /// After a run, once `scoreLast` holds its score. Neither saves.
    void UpdateAverage(GameModes gameMode);
    void UpdateRecords(GameModes gameMode);

    /// Clears the day's best when the date has changed.
    void CheckDailyRecord();

    /// Clears the session's best, unless `skipNextSessionReset` asks to be let off this once.
    void ResetSessionRecord();

    /// The newest of `recentScores`, or 0.
    int mostRecentScore() const;

    void Describe(RecordFields& fields);

    int gamesPlayed = 0;
    engine::DateTime lastPlayedDate;
    engine::DateTime lastDailyChallengePlayedDateTime;

    /// Set before sharing or an advert pauses the application, which is not the end of a session.
    bool skipNextSessionReset = false;

    int dailyChallengesPlayed = 0;
    int lastIncentivizedAdAtGame = 0;
    int adFrequency = 5; // runs between offers
    int ignoredUnlockButtons = 0;
    int tutorialsCompleted = 0;

    /// Each `...Previous` is its namesake as it stood when the current run began.
    int scoreGame = 0;
    int scoreGamePerfectRecord = 0;
    int scoreLast = 0;
    int scorePrevious = 0;
    int scoreRecord = 0;
    int scoreRecordPrevious = 0;
    int scoreSessionRecord = 0;
    int scoreSessionRecordPrevious = 0;
    int scoreDailyRecord = 0;
    int scoreDailyRecordPrevious = 0;
    double scoreAverage = 0;
    int scoreAverageCount = 0;
    int scoreTotal = 0;

    int gameOverBitten = 0;
    int previousStartContraption = 0;

    int diamondsBalance = 0;
    int lastFreeGiftAmount = 0;
    int diamondsCollectedGame = 0;
    int diamondsCollectedRecord = 0;
    int diamondsCollectedTotal = 0;
    int diamondsLostTotal = 0;
    int walkedOffBackTotal = 0;
    int freeGiftsClaimed = 0;
    int incenticizedAdsWatched = 0;

    /// What the banners after a run are chosen by.
    bool facebookButtonNeeded = false;
    bool rateButtonNeeded = false;
    bool unlockButtonNeeded = false;
    int gamesUntilRandomRewardShare = 10;
    int lastToGoDisplayedAt = 0;

    /// Oldest first; the first `recentScoreIdx` of them are in use.
    std::array<int, NR_OF_RECENT_SCORES> recentScores{};
    int recentScoreIdx = 0;

    PerRank medalsCollected{};

    /// Medals of the same rank in a row.
    PerRank medalStreaks{};
    PerRank medalStreaksRecords{};

    /// Medals of any rank in a row.
    int medalStreak = 0;
    int medalStreakRecord = 0;

    /// Medals that each were one rank better than the one before.
    int previousRank = Ranks::None;
    int increasingRankStreak = 0;
    int increasingRankStreakRecord = 0;

    std::array<int, NR_OF_LEADERBOARDS> scoreFailedToReport{};
    float lastReportedCompletionPercentage = 0;
    int lastReportedGlobalRank = -1;
    int lastReportedFriendRank = -1;

private:
    void AddRecentScore(int score);
    void CountMedal(int rank);
    void BreakMedalStreaks();
};

} // namespace gulpo
