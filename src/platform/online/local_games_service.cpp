/*
 * Keeps scores, progress and player names in a SQLite file and answers the games service calls
 * from it. Posts are written at once, while SignIn, LoadScores and LoadUsers do their work and
 * call back on the next frame. RankPlayers is the one source of rankings, for LoadScores as well
 * as for the views that ViewOf builds for the screens. Queries go through Run, which turns a
 * failure into a log line and an empty result.
 */
#include "platform/online/local_games_service.h"

#include <algorithm>
#include <limits>

#include "platform/device/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/task.h"
#include "platform/storage/number_format.h"

namespace engine {
namespace {

// Only a player's best of each day is kept, which is all that any span needs.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT);
    CREATE TABLE IF NOT EXISTS scores(board TEXT, player TEXT, day INTEGER, score INTEGER,
                                      PRIMARY KEY(board, player, day));
    CREATE TABLE IF NOT EXISTS progress(achievement TEXT, player TEXT, percent REAL, PRIMARY KEY(achievement, player));
)";

struct DayRange {
    int first;
    int last;
};

int Today() {
    return TrustedClock::instance().Now().dayNumber();
}

// On day 20000, ThisWeek gives 19994 to 20000, both included. AllTime has no upper limit in
// practice, so scores dated after today count there but not in the other spans.
DayRange DaysOf(ScoreSpan span) {
    const int today = Today();
    switch (span) {
    case ScoreSpan::Today:
        return {today, today};
    case ScoreSpan::ThisWeek:
        return {today - 6, today};
    case ScoreSpan::AllTime:
        break;
    }
    return {0, std::numeric_limits<int>::max()};
}

// Calling an empty std::function throws, and an achievement's description is null by default.
std::string Resolve(const GamesConfiguration::Text& text) {
    return text ? text() : std::string();
}

} // namespace

LocalGamesService::LocalGamesService(const std::filesystem::path& dataFolder, UserProfile player)
    : _database(dataFolder / FILE_NAME, SCHEMA), _player(std::move(player)) {}

void LocalGamesService::Activate(GamesConfiguration configuration) {
    _configuration = std::move(configuration);
}

void LocalGamesService::SignIn(std::function<void(bool success)> onDone) {
    CallNextFrame(*this, [this, onDone = std::move(onDone)] {
        // Writes just for a new player or a changed name; an unknown id gives nullopt, which
        // differs from any name.
        if (FindName(_player.id) != _player.userName) {
            Run("INSERT OR REPLACE INTO players(id, name) VALUES (?, ?)", {_player.id, _player.userName});
        }
        _localUser = {.authenticated = true, .id = _player.id, .userName = _player.userName};
        if (_configuration.debugLog) {
            Log("[GamesService] Signed in");
        }
        onDone(true);
    });
}

void LocalGamesService::PostScore(std::int64_t score, const std::string& boardId) {
    if (_configuration.debugLog) {
        Log("[GamesService] Score {} for {}", score, boardId);
    }
    // The key is board, player and day, so a conflict means an earlier score from today. With 120
    // stored, 90 changes nothing and 150 replaces it; tomorrow starts a new row.
    Run("INSERT INTO scores(board, player, day, score) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = excluded.score WHERE excluded.score > score",
        {boardId, _player.id, Today(), score});
}

// The stored range is 0 to 100: 130 becomes 100, while -5 and NaN fail the comparison with 0 and
// become 0.
void LocalGamesService::PostProgress(const std::string& achievementId, double percent) {
    Run("INSERT INTO progress(achievement, player, percent) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET percent = excluded.percent WHERE excluded.percent > percent",
        {achievementId, _player.id, percent > 0 ? std::min(percent, 100.0) : 0.0});
}

void LocalGamesService::LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onLoaded) {
    // The query is copied, as the caller's may be gone by the next frame. The ranking is read
    // then, so scores posted in between are included.
    CallNextFrame(*this, [this, query, onLoaded = std::move(onLoaded)] {
        const std::vector<ScoreRow> rows = RankPlayers(query.boardId, query.span);
        const int total = static_cast<int>(rows.size());
        const int count = std::clamp(query.rowCount, 0, total);

        auto first = rows.begin();
        const auto own = std::ranges::find(rows, _player.id, &ScoreRow::userId);
        if (query.start == ScoreStart::PlayerCentred && own != rows.end()) {
            // Puts the player in the middle unless an end is near. With 50 rows and a count of 10,
            // index 29 starts at 24 and shows ranks 25 to 34; index 2 starts at 0, and index 48 at
            // 40.
            first += std::clamp(static_cast<int>(own - rows.begin()) - count / 2, 0, total - count);
        }
        onLoaded({.boardId = query.boardId, .approximateCount = total, .rows = {first, first + count}});
    });
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& userIds,
                                  std::function<void(const std::vector<UserProfile>&)> onLoaded) {
    CallNextFrame(*this, [this, userIds, onLoaded = std::move(onLoaded)] {
        std::vector<UserProfile> profiles;
        for (const std::string& id : userIds) {
            if (auto name = FindName(id)) {
                profiles.push_back({id, std::move(*name)});
            }
        }
        onLoaded(profiles);
    });
}

void LocalGamesService::ShowBoard(const std::string& boardId, ScoreSpan span) {
    const auto board = std::ranges::find(_configuration.boards, boardId, &GamesConfiguration::Board::id);
    if (board == _configuration.boards.end()) {
        ShowAllBoards();
    } else {
        GamesScreens::instance().ShowBoard(ViewOf(*board, span));
    }
}

void LocalGamesService::ShowAllBoards() {
    std::vector<BoardView> views;
    for (const auto& board : _configuration.boards) {
        views.push_back(ViewOf(board, ScoreSpan::AllTime));
    }
    GamesScreens::instance().ShowAllBoards(std::move(views));
}

void LocalGamesService::ShowAchievements() {
    std::vector<AchievementView> views;
    for (const auto& achievement : _configuration.achievements) {
        // No row means no progress yet or a failed query; both show as 0.
        const auto rows =
            Run("SELECT percent FROM progress WHERE achievement = ? AND player = ?", {achievement.id, _player.id});
        views.push_back({.title = Resolve(achievement.title),
                         .description = Resolve(achievement.description),
                         .percent = rows.empty() ? 0 : CellAs<double>(rows[0][0])});
    }
    GamesScreens::instance().ShowAchievements(std::move(views));
}

std::vector<ScoreRow> LocalGamesService::RankPlayers(const std::string& boardId, ScoreSpan span) {
    const DayRange days = DaysOf(span);
    std::vector<ScoreRow> ranking;
    // SQLite takes the bare column day from a row that holds the maximum, so equal scores are
    // ordered by the day they were made, and the player id settles what is left.
    for (const auto& row : Run("SELECT player, max(score) AS best FROM scores WHERE board = ? AND day BETWEEN ? AND ? "
                               "GROUP BY player ORDER BY best DESC, day, player",
                               {boardId, days.first, days.last})) {
        const auto score = CellAs<std::int64_t>(row[1]);
        ranking.push_back({.userId = CellAs<std::string>(row[0]),
                           .rank = static_cast<int>(ranking.size()) + 1,
                           .value = score,
                           .formattedValue = FormatGrouped(score)});
    }
    return ranking;
}

std::optional<std::string> LocalGamesService::FindName(const std::string& userId) {
    const auto rows = Run("SELECT name FROM players WHERE id = ?", {userId});
    return rows.empty() ? std::nullopt : std::optional(CellAs<std::string>(rows[0][0]));
}

BoardView LocalGamesService::ViewOf(const GamesConfiguration::Board& board, ScoreSpan span) {
    BoardView view{.title = Resolve(board.title), .span = span};
    // Fills all three spans, so the screen can switch without asking again. The cast relies on the
    // enum's values matching the indices of rowsBySpan.
    for (std::size_t index = 0; index < view.rowsBySpan.size(); ++index) {
        for (const ScoreRow& row : RankPlayers(board.id, static_cast<ScoreSpan>(index))) {
            // The player's own name comes from _player, so it is there even before SignIn has
            // stored it. Others without a stored name appear under their id.
            const bool isOwn = row.userId == _player.id;
            view.rowsBySpan[index].push_back(
                {.rank = row.rank,
                 .playerName = isOwn ? _player.userName : FindName(row.userId).value_or(row.userId),
                 .score = row.formattedValue,
                 .isLocalPlayer = isOwn});
        }
    }
    return view;
}

// Callers cannot tell a failure from an empty result, and a post that fails is lost after the
// warning.
std::vector<Database::Row> LocalGamesService::Run(const char* sql,
                                                  std::initializer_list<Database::Parameter> parameters) {
    auto rows = _database.Query(sql, parameters);
    if (!rows) {
        LogWarning("[GamesService] Cannot use {}: {}", FILE_NAME, _database.lastError());
        return {};
    }
    return std::move(*rows);
}

} // namespace engine
