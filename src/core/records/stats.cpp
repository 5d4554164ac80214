/*
 * Turns the score of a finished run into averages, bests, ranks and streaks, all held in Stats
 * itself. A run begins with ResetForNewGame, which sets the old bests aside for comparison. Once
 * scoreLast is set, UpdateRecords raises the bests and passes the run's rank to CountMedal or,
 * when no rank was reached, calls BreakMedalStreaks. Here only ResetForNewGame saves.
 */
#include "core/records/stats.h"

#include <algorithm>
#include <span>

#include "platform/device/clock.h"

namespace gulpo {

namespace {

/// The index of the last of the rising thresholds that the value reaches, or -1.
int HighestReached(std::span<const int> thresholds, int value) {
    // upper_bound finds the first threshold above the value, so one step back is the last one
    // reached. With thresholds 10, 20 and 40, the value 20 gives 2 - 1 = 1, and 5 gives 0 - 1 =
    // -1.
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin()) - 1;
}

void KeepBest(int& record, int value) {
    record = std::max(record, value);
}

void CopyIfSet(int& previous, int value) {
    if (value > 0) {
        previous = value;
    }
}

} // namespace

int Stats::DetermineRankFromScore(int score) {
    return HighestReached(SCORE_FOR_RANK, score);
}

int Stats::DetermineRankState(int rank) const {
    return HighestReached(RANK_STATES_VALUES, medalsCollected.at(rank));
}

void Stats::ResetForNewGame(GameModes gameMode) {
    scoreGame = 0;
    diamondsCollectedGame = 0;
    if (gameMode == GameModes::Normal) {
        CopyIfSet(scorePrevious, scoreLast);
        CopyIfSet(scoreRecordPrevious, scoreRecord);
        CopyIfSet(scoreSessionRecordPrevious, scoreSessionRecord);
        CopyIfSet(scoreDailyRecordPrevious, scoreDailyRecord);
    }
    CheckDailyRecord();
    Save();
}

void Stats::UpdateAverage(GameModes gameMode) {
    if (gameMode == GameModes::Normal) {
        ++scoreAverageCount;
        // Moves the mean by the new score's share: a mean of 10 over two runs and a score of 16
        // give 10 + 6 / 3 = 12. The count has to rise first, which also keeps the first run from
        // dividing by zero.
        scoreAverage += (scoreLast - scoreAverage) / scoreAverageCount;
    }
}

void Stats::UpdateRecords(GameModes gameMode) {
    KeepBest(diamondsCollectedRecord, diamondsCollectedGame);
    if (gameMode != GameModes::Normal) {
        return;
    }

    scoreTotal += scoreLast;
    KeepBest(scoreRecord, scoreLast);
    KeepBest(scoreDailyRecord, scoreLast);
    KeepBest(scoreSessionRecord, scoreLast);
    AddRecentScore(scoreLast);

    const int rank = DetermineRankFromScore(scoreLast);
    if (rank == Ranks::None) {
        BreakMedalStreaks();
    } else {
        CountMedal(rank);
    }
}

void Stats::CheckDailyRecord() {
    const engine::DateTime today = engine::WallClock::Now().date();
    if (today != lastPlayedDate) {
        scoreDailyRecord = 0;
        scoreDailyRecordPrevious = 0;
    }
    lastPlayedDate = today;
}

void Stats::ResetSessionRecord() {
    if (!skipNextSessionReset) {
        scoreSessionRecord = 0;
        scoreSessionRecordPrevious = 0;
    }
    skipNextSessionReset = false;
}

int Stats::mostRecentScore() const {
    return recentScoreIdx > 0 ? recentScores.at(recentScoreIdx - 1) : 0;
}

void Stats::AddRecentScore(int score) {
    if (recentScoreIdx < NR_OF_RECENT_SCORES) {
        ++recentScoreIdx;
    } else {
        // When the list is full, the oldest score drops out at the front and the last slot is free
        // to overwrite.
        std::shift_left(recentScores.begin(), recentScores.end(), 1);
    }
    recentScores.at(recentScoreIdx - 1) = score;
}

void Stats::CountMedal(int rank) {
    ++medalsCollected[rank];

    // Read before the clear below, which ends the streaks of the other ranks: {2, 0, 0} and a
    // medal of rank 1 become {0, 1, 0}.
    const int sameRankStreak = medalStreaks[rank] + 1;
    medalStreaks = {};
    medalStreaks[rank] = sameRankStreak;
    KeepBest(medalStreaksRecords[rank], sameRankStreak);

    ++medalStreak;
    KeepBest(medalStreakRecord, medalStreak);

    if (rank - 1 == previousRank) {
        ++increasingRankStreak;
    } else if (rank == Ranks::Bronze) {
        increasingRankStreak = 1;
    }
    previousRank = rank;
    KeepBest(increasingRankStreakRecord, increasingRankStreak);
}

void Stats::BreakMedalStreaks() {
    medalStreaks = {};
    medalStreak = 0;
    previousRank = Ranks::None;
    increasingRankStreak = 0;
}

} // namespace gulpo
