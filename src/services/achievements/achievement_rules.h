#pragma once

#include <array>
#include <string_view>

#include "core/vocabulary/achievements.h"

namespace gulpo {

/// What an achievement asks for, and how far the player's records have come.
struct AchievementRule {
    Achievements id;
    std::string_view textKey;
    int (*target)();
    int (*value)();
};

using AchievementRules = std::array<AchievementRule, NR_OF_ACHIEVEMENTS>;

/// In the order of a fresh record.
const AchievementRules& RulesInRecordOrder();

/// In the order in which achievements that complete together are announced.
AchievementRules RulesInCheckOrder();

} // namespace gulpo
