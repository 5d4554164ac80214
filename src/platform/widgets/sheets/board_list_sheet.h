#pragma once

#include <vector>

#include "platform/online/games_screens.h"
#include "platform/widgets/sheet.h"

namespace engine {

/// Every leaderboard with its top score. A tap opens one.
class BoardListSheet final : public Sheet {
public:
    explicit BoardListSheet(std::vector<BoardView> boards);

private:
    std::vector<BoardView> _boards;
};

} // namespace engine
