/*
 * Translates between the game's enumerations and the identifiers of the games service. Each
 * identifier is built from the value's name, so `NameOf` is the base of both directions:
 * `GetLeaderboard` builds the identifier of one board after another until one matches.
 */
#include "services/scores/games_catalogue.h"

#include <array>

#include "core/text/text_manager.h"
#include "platform/online/games_service.h"
#include "platform/runtime/log.h"
#include "platform/widgets/text_table.h"
#include "services/achievements/local_achievements.h"

namespace gulpo {
namespace {

// An empty name stands for a value outside the enumeration and gives no identifier. "leaderboard"
// and "Sunday" give "leaderboard.Sunday".
std::optional<std::string> MakeId(std::string_view kind, std::string_view name) {
    return name.empty() ? std::nullopt : std::optional(fmt::format("{}.{}", kind, name));
}

std::string TitleOf(Leaderboards leaderboard) {
    if (leaderboard == Leaderboards::Best_Score) {
        return Text("BEST_SCORES_GLOBAL");
    }
    return FormatText(engine::TextTable("Data/LeaderboardTitles").Get(NameOf(leaderboard)), Text("DAILY_CHALLENGE"));
}

} // namespace

std::string_view NameOf(Leaderboards leaderboard) {
    // Must follow the order of `Leaderboards`, since the value is the index. A changed name also
    // changes the board's identifier.
    static constexpr std::array<std::string_view, NR_OF_LEADERBOARDS> NAMES{
        "Best_Score", "Best_Daily_Challenge_Streak", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
        "Saturday"};
    // A negative value becomes a huge index here, so the single comparison below rejects it too.
    const auto index = static_cast<std::size_t>(leaderboard);
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}

std::optional<std::string> GetLeaderboardId(Leaderboards leaderboard) {
    return MakeId("leaderboard", NameOf(leaderboard));
}

std::optional<std::string> GetAchievementId(Achievements achievement) {
    return MakeId("achievement", NameOf(achievement));
}

Leaderboards GetLeaderboard(std::string_view leaderboardId) {
    for (int index = 0; index < NR_OF_LEADERBOARDS; ++index) {
        if (const auto leaderboard = static_cast<Leaderboards>(index); GetLeaderboardId(leaderboard) == leaderboardId) {
            return leaderboard;
        }
    }
    engine::Log("Unknown leaderboard!!!");
    return Leaderboards::Best_Score;
}

engine::GamesConfiguration MakeGamesConfiguration() {
    engine::GamesConfiguration configuration{.debugLog = true};
    for (int index = 0; index < NR_OF_LEADERBOARDS; ++index) {
        const auto leaderboard = static_cast<Leaderboards>(index);
        // The dereference relies on every index below the count having a name. The title is passed
        // as a function, so its text is looked up when it is asked for and not when the
        // configuration is made.
        configuration.boards.push_back({*GetLeaderboardId(leaderboard), [=] { return TitleOf(leaderboard); }});
    }
    for (int index = 0; index < NR_OF_ACHIEVEMENTS; ++index) {
        const auto achievement = static_cast<Achievements>(index);
        configuration.achievements.push_back(
            {*GetAchievementId(achievement), [=] { return LocalAchievements::GetAchievementText(achievement); }});
    }
    return configuration;
}

} // namespace gulpo
