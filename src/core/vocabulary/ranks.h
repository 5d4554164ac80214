#pragma once

#include <array>

namespace gulpo {

/// The medals that a normal run can win. They index the statistics' per-rank arrays.
struct Ranks {
    static constexpr int None = -1;
    static constexpr int Bronze = 0;
    static constexpr int Silver = 1;
    static constexpr int Gold = 2;
    static constexpr int Diamond = 3;
    static constexpr int NrOfRanks = 4;
};

/// How far the collection of one rank's medals has come.
struct Rank_States {
    static constexpr int None = -1;
    static constexpr int Once = 0;
    static constexpr int Cleared = 1;
    static constexpr int Complete = 2;
    static constexpr int NrOfRankStates = 3;
};

/// The lowest score of each rank.
inline constexpr std::array<int, Ranks::NrOfRanks> SCORE_FOR_RANK{250, 500, 750, 1000};

/// The medals of one rank that each rank state takes.
inline constexpr std::array<int, Rank_States::NrOfRankStates> RANK_STATES_VALUES{1, 100, 250};

} // namespace gulpo
