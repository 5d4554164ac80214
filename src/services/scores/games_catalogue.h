#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/vocabulary/achievements.h"
#include "core/vocabulary/leaderboards.h"

namespace engine {
struct GamesConfiguration;
}

namespace gulpo {

/// The value's own name. Empty for a value outside the enumeration.
std::string_view NameOf(Leaderboards leaderboard);

/// What the games service files scores and progress under; nothing for a value outside the enumeration.
std::optional<std::string> GetLeaderboardId(Leaderboards leaderboard);
std::optional<std::string> GetAchievementId(Achievements achievement);

/// An unknown identifier is logged and gives `Best_Score`.
Leaderboards GetLeaderboard(std::string_view leaderboardId);

/// Every board and achievement with its title, for the service's own screens.
engine::GamesConfiguration MakeGamesConfiguration();

} // namespace gulpo
