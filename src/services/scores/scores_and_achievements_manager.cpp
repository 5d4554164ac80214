/*
 * Answers questions about leaderboard rows from the cached sets, and chooses the implementation
 * that fills them. The queries reach a set through `GetScoreSet`, which makes a missing one, so a
 * board that was never loaded has empty lists and ranks of -1. No query starts a load of scores,
 * but a rival that is found has its player data requested.
 */
#include "services/scores/scores_and_achievements_manager.h"

#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"
#include "services/scores/games_catalogue.h"
#include "services/scores/scores_and_achievements_manager_google_play.h"

namespace gulpo {

ScoresAndAchievementsManager& ScoresAndAchievementsManager::instance() {
    using Holder = engine::Singleton<ScoresAndAchievementsManager>;
    // A manager already in the holder is used as it is; only an empty holder gets the Google Play
    // one.
    return Holder::Find() ? *Holder::Find() : Holder::Set(std::make_shared<ScoresAndAchievementsManagerGooglePlay>());
}

void ScoresAndAchievementsManager::ReportScore(std::int64_t score, Leaderboards leaderboard) {
    engine::Log("Reporting score: {} for leaderboard: {}", score, NameOf(leaderboard));
}

ScoreSet& ScoresAndAchievementsManager::GetScoreSet(Leaderboards leaderboard) {
    // `try_emplace` leaves an existing set alone, and a map does not move its elements when others
    // are added, so the reference stays good.
    return _scoreSets.try_emplace(leaderboard, ScoreSet{.leaderboard = leaderboard}).first->second;
}

const Score* ScoresAndAchievementsManager::GetScoreInRange(Leaderboards leaderboard, std::int64_t start,
                                                           std::int64_t end) {
    const Score* friendScore = FindRival(GetFriendScores(leaderboard), start, end);
    return friendScore ? friendScore : FindRival(GetGlobalScores(leaderboard), start, end);
}

const Score* ScoresAndAchievementsManager::GetFriendScore(Leaderboards leaderboard, std::int64_t value) {
    // The range leaves out its start: for 50 it runs from above 49 up to 50, which only 50 itself
    // fits.
    return FindRival(GetFriendScores(leaderboard), value - 1, value);
}

const Score* ScoresAndAchievementsManager::GetScore(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope,
                                                    int rank) {
    const std::vector<Score>& scores = ScoresOf(leaderboard, playerScope);
    if (scores.empty()) {
        return nullptr;
    }
    // Counted from the first row's rank: with 1 in front, rank 3 is at position 2, while rank 0
    // gives -1 and so null.
    const int position = rank - scores.front().rank;
    return position >= 0 && position < std::ssize(scores) ? &scores[position] : nullptr;
}

int ScoresAndAchievementsManager::GetRank(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope) {
    return playerScope == LeaderboardPlayerScopes::Friends ? GetFriendRank(leaderboard) : GetGlobalRank(leaderboard);
}

int ScoresAndAchievementsManager::GetScoreCount(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope) {
    return static_cast<int>(ScoresOf(leaderboard, playerScope).size());
}

const std::vector<Score>& ScoresAndAchievementsManager::ScoresOf(Leaderboards leaderboard,
                                                                 LeaderboardPlayerScopes playerScope) {
    return playerScope == LeaderboardPlayerScopes::Friends ? GetFriendScores(leaderboard)
                                                           : GetGlobalScores(leaderboard);
}

const Score* ScoresAndAchievementsManager::FindRival(const std::vector<Score>& scores, std::int64_t start,
                                                     std::int64_t end) {
    for (const Score& row : scores) {
        // The first match in the order of the list wins, not the one closest to `start`.
        if (row.score > start && row.score <= end && row.playerId != _localPlayerId) {
            LoadPlayerData(row.playerId);
            return &row;
        }
    }
    return nullptr;
}

} // namespace gulpo
