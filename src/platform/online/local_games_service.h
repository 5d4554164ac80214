#pragma once

#include <filesystem>
#include <string_view>

#include "platform/online/games_screens.h"
#include "platform/online/games_service.h"
#include "platform/runtime/trackable.h"
#include "platform/storage/database.h"

namespace engine {

/// Boards and achievements in the data folder. Its players are the accounts that have played from that folder, all
/// friends of each other, and a board lists each with their best score of the span.
///
/// A week is today and the six days before it, so a weekday's board holds exactly one date, whatever day it is now.
class LocalGamesService final : public GamesService, public Trackable {
public:
    static constexpr std::string_view FILE_NAME = "games.sqlite";

    LocalGamesService(const std::filesystem::path& dataFolder, UserProfile player);

    void Activate(GamesConfiguration configuration) override;
    const LocalUser& localUser() const override { return _localUser; }
    void SignIn(std::function<void(bool success)> onDone) override;

    void PostScore(std::int64_t score, const std::string& boardId) override;

    /// Progress never falls.
    void PostProgress(const std::string& achievementId, double percent) override;

    void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onLoaded) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::vector<UserProfile>&)> onLoaded) override;

    void ShowBoard(const std::string& boardId, ScoreSpan span) override;
    void ShowAllBoards() override;
    void ShowAchievements() override;

private:
    std::vector<ScoreRow> RankPlayers(const std::string& boardId, ScoreSpan span);
    std::optional<std::string> FindName(const std::string& userId);
    BoardView ViewOf(const GamesConfiguration::Board& board, ScoreSpan span);

    std::vector<Database::Row> Run(const char* sql, std::initializer_list<Database::Parameter> parameters);

    Database _database;
    UserProfile _player;
    LocalUser _localUser;
    GamesConfiguration _configuration;
};

} // namespace engine
