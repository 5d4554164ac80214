#pragma once

namespace gulpo {

/// A daily challenge's board is `Sunday` plus its day of the week.
enum class Leaderboards {
    Best_Score,
    Best_Daily_Challenge_Streak,
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

inline constexpr int NR_OF_LEADERBOARDS = static_cast<int>(Leaderboards::Saturday) + 1;

} // namespace gulpo
