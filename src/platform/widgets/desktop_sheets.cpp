/*
 * Fills the singletons for the share sheet, rating prompt and games screens with newly made
 * desktop versions, so that callers need to know only the general types.
 */
#include "platform/widgets/desktop_sheets.h"

#include <memory>

#include "platform/runtime/process_state.h"
#include "platform/widgets/sheets/desktop_games_screens.h"
#include "platform/widgets/sheets/desktop_rating_prompt.h"
#include "platform/widgets/sheets/desktop_share_sheet.h"

namespace engine {

void ProvideDesktopSheets() {
    Singleton<ShareSheet>::Set(std::make_shared<DesktopShareSheet>());
    Singleton<RatingPrompt>::Set(std::make_shared<DesktopRatingPrompt>());
    Singleton<GamesScreens>::Set(std::make_shared<DesktopGamesScreens>());
}

} // namespace engine
