#pragma once

#include <vector>

#include "platform/online/games_screens.h"
#include "platform/widgets/sheet.h"

namespace engine {

/// Every achievement with a bar for its progress.
class AchievementsSheet final : public Sheet {
public:
    explicit AchievementsSheet(const std::vector<AchievementView>& achievements);
};

} // namespace engine
