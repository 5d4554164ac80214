#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ScoreStart { TopScores, PlayerCentred };
enum class ScoreCollection { Social, Public };
enum class ScoreSpan { Today, ThisWeek, AllTime };

struct ScoreQuery {
    std::string boardId;
    ScoreStart start = ScoreStart::TopScores;
    int rowCount = 100;
    ScoreCollection collection = ScoreCollection::Public;
    ScoreSpan span = ScoreSpan::AllTime;
};

struct ScoreRow {
    std::string userId;
    int rank = 0;
    std::int64_t value = 0;
    std::string formattedValue{};
};

struct ScorePage {
    std::string boardId;
    int approximateCount = 0;     // of the whole board
    std::vector<ScoreRow> rows{}; // best first; also empty after a failure
};

struct UserProfile {
    std::string id;
    std::string userName;
};

struct LocalUser {
    bool authenticated = false;
    std::string id{};
    std::string userName{};
};

/// The game's boards and achievements, in the order the service's screens list them.
struct GamesConfiguration {
    /// Asked for whenever a screen opens, so it follows the game's language.
    using Text = std::function<std::string()>;

    struct Board {
        std::string id;
        Text title;
    };

    struct Achievement {
        std::string id;
        Text title;
        Text description = nullptr;
    };

    std::vector<Board> boards{};
    std::vector<Achievement> achievements{};
    bool debugLog = false;
};

/// Leaderboards and achievements. Answers come on a later frame, in any order.
class GamesService {
public:
    static GamesService& instance();

    virtual ~GamesService() = default;

    /// Comes before every other call.
    virtual void Activate(GamesConfiguration configuration) = 0;

    virtual const LocalUser& localUser() const = 0;
    virtual void SignIn(std::function<void(bool success)> onDone) = 0;

    virtual void PostScore(std::int64_t score, const std::string& boardId) = 0;
    virtual void PostProgress(const std::string& achievementId, double percent) = 0;

    virtual void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> onLoaded) = 0;

    /// Users that the service does not know are left out of the answer.
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(const std::vector<UserProfile>&)> onLoaded) = 0;

    virtual void ShowBoard(const std::string& boardId, ScoreSpan span) = 0;
    virtual void ShowAllBoards() = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace engine
