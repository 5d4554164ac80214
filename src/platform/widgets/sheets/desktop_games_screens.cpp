/*
 * Opens the matching sheet for each request; boards are moved into sheets that keep them, whereas
 * achievements are only read while their sheet is being built.
 */
#include "platform/widgets/sheets/desktop_games_screens.h"

#include <utility>

#include "platform/widgets/sheets/achievements_sheet.h"
#include "platform/widgets/sheets/board_list_sheet.h"
#include "platform/widgets/sheets/board_sheet.h"

namespace engine {

void DesktopGamesScreens::ShowBoard(BoardView board) {
    Sheet::Open<BoardSheet>(std::move(board));
}

void DesktopGamesScreens::ShowAllBoards(std::vector<BoardView> boards) {
    Sheet::Open<BoardListSheet>(std::move(boards));
}

void DesktopGamesScreens::ShowAchievements(std::vector<AchievementView> achievements) {
    Sheet::Open<AchievementsSheet>(achievements);
}

} // namespace engine
