#pragma once

#include "platform/online/games_screens.h"

namespace engine {

/// The local games service's screens, each a sheet.
class DesktopGamesScreens final : public GamesScreens {
public:
    void ShowBoard(BoardView board) override;
    void ShowAllBoards(std::vector<BoardView> boards) override;
    void ShowAchievements(std::vector<AchievementView> achievements) override;
};

} // namespace engine
