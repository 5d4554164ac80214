#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vocabulary/leaderboards.h"

namespace gulpo {

enum class LeaderboardTimeScopes { Daily, Weekly, AllTime };
enum class LeaderboardPlayerScopes { Friends, Global };

/// One row of a leaderboard.
struct Score {
    int rank = 0;
    std::int64_t score = 0;
    std::string formattedScore{};
    std::string alias = "Unknown";
    std::string playerId{};
    Leaderboards leaderboard = Leaderboards::Best_Score;
    LeaderboardPlayerScopes scope = LeaderboardPlayerScopes::Global;
};

/// What is known of one leaderboard.
struct ScoreSet {
    /// As `lastScoreLoadTime`, it lets the next load through however recent the last one was.
    static constexpr float NEVER_LOADED = -1000;

    Leaderboards leaderboard = Leaderboards::Best_Score;

    /// The local player's ranks.
    int friendRank = -1;
    int globalRank = -1;

    /// Every row of the local player that has arrived.
    std::vector<Score> localScores{};

    std::vector<Score> friendScores{};

    /// The public top list, and after it the local player's row if that is not on it.
    std::vector<Score> globalScores{};

    /// When rows last arrived, in seconds since the launch.
    float lastScoreLoadTime = NEVER_LOADED;
};

} // namespace gulpo
