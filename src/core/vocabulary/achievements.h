#pragma once

#include <string_view>

namespace gulpo {

/// Saved by value.
enum class Achievements {
    Gulpo_5_games,
    Gulpo_Bronze_start,
    Gulpo_Silver_start,
    Gulpo_Gold_start,
    Gulpo_Diamond_start,
    Gulpo_Bronze_100,
    Gulpo_Silver_100,
    Gulpo_Gold_100,
    Gulpo_Diamond_100,
    Gulpo_Hundred_bites,
    Gulpo_Shiny_dozen,
    Gulpo_Gold_set,
    Gulpo_Triple_diamond,
    Gulpo_Straight,
    Gulpo_Pro,
    Gulpo_Master,
    Gulpo_100_diamonds,
    Gulpo_1000_diamonds,
    Gulpo_10000_diamonds,
    Gulpo_Trails,
    Gulpo_Easy_challenges,
    Gulpo_Hard_challenges,
    Gulpo_Speed_challenges,
    Gulpo_7_day_streak,
    Gulpo_Two_fifty_k,
};

inline constexpr int NR_OF_ACHIEVEMENTS = static_cast<int>(Achievements::Gulpo_Two_fifty_k) + 1;

/// The value's own name, by which the trail catalogue refers to it. Empty for a value outside the enumeration.
std::string_view NameOf(Achievements achievement);

} // namespace gulpo
