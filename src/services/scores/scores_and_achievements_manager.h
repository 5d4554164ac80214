#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/vocabulary/achievements.h"
#include "platform/runtime/trackable.h"
#include "services/scores/score_set.h"

namespace engine {
class Texture;
}

namespace gulpo {

enum class ScoreLoadStates { None, LocalScore, GlobalScores, FriendsScores, Done, Error };
enum class ScorePostStates { None, Posting, Done, Error };

/// The game's one door to the games service, and its cache of leaderboard rows. This class alone has no service behind
/// it. A row that a query points to is valid until the board's next load or answer.
class ScoresAndAchievementsManager : public engine::Trackable {
public:
    static ScoresAndAchievementsManager& instance();

    /// Of the most recent load, whatever its board. It becomes `Done` only through `CheckForFinished`.
    ScoreLoadStates scoreLoadState() const { return _scoreLoadState; }
    ScorePostStates scorePostState() const { return _scorePostState; }

    /// Whether the service announces and lists achievements in the game's place. None does.
    bool connected() const { return _connected; }

    /// Empty until the player has signed in.
    const std::string& localPlayerId() const { return _localPlayerId; }
    const engine::Texture* localPlayerPhoto() const { return _localPlayerPhoto; }

    bool achievementsSupported() const { return _achievementsSupported; }
    bool leaderboardsSupported() const { return _leaderboardsSupported; }
    bool profilePhotosSupported() const { return _profilePhotosSupported; }

    /// Signs the player in, unless they declined or signed out before.
    virtual void Start() {}
    virtual void Stop() {}
    virtual void Connect() {}
    virtual void SignOut() {}

    /// The progress is a percentage.
    virtual void ReportAchievement(Achievements /*achievement*/, float /*progress*/) {}
    virtual void ResetAchievements() {}
    virtual void ReportScore(std::int64_t score, Leaderboards leaderboard);

    /// Starts to refill the board's set. Ignored while a load runs and, unless forced, soon after the board's last.
    virtual void LoadScores(Leaderboards /*leaderboard*/, LeaderboardTimeScopes /*timeScope*/, bool /*force*/) {}

    /// Whoever waits for a load calls this every frame: with no request pending, it fills in the players' names and
    /// makes the state `Done`.
    virtual void CheckForFinished() {}

    virtual void LoadScoresForLocalPlayer(Leaderboards /*leaderboard*/) {}
    virtual void LoadPlayerData(const std::string& /*playerId*/) {}
    virtual const engine::Texture* GetProfilePhotoTexture(const std::string& /*playerId*/) { return nullptr; }

    /// The service's own screens. They ask the player to sign in first if need be.
    virtual void ShowLeaderboard(Leaderboards /*leaderboard*/, LeaderboardTimeScopes /*timeScope*/) {}
    virtual void ShowAchievements() {}

    /// Made on first use; it stays where it is.
    ScoreSet& GetScoreSet(Leaderboards leaderboard);

    /// Another player's row with a score above `start` and at most `end`, a friend's before a stranger's; or null.
    const Score* GetScoreInRange(Leaderboards leaderboard, std::int64_t start, std::int64_t end);

    /// A friend's row with exactly that score, or null.
    const Score* GetFriendScore(Leaderboards leaderboard, std::int64_t value);

    /// Null when the list does not reach that rank.
    const Score* GetScore(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope, int rank);

    int GetRank(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope);
    int GetScoreCount(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope);

    const std::vector<Score>& GetFriendScores(Leaderboards board) { return GetScoreSet(board).friendScores; }
    const std::vector<Score>& GetGlobalScores(Leaderboards board) { return GetScoreSet(board).globalScores; }
    int GetFriendRank(Leaderboards board) { return GetScoreSet(board).friendRank; }
    int GetGlobalRank(Leaderboards board) { return GetScoreSet(board).globalRank; }

protected:
    bool _achievementsSupported = false;
    bool _leaderboardsSupported = false;
    bool _profilePhotosSupported = false;
    std::string _localPlayerId;
    ScoreLoadStates _scoreLoadState = ScoreLoadStates::None;

private:
    const std::vector<Score>& ScoresOf(Leaderboards leaderboard, LeaderboardPlayerScopes playerScope);
    const Score* FindRival(const std::vector<Score>& scores, std::int64_t start, std::int64_t end);

    bool _connected = false;
    const engine::Texture* _localPlayerPhoto = nullptr;
    std::map<Leaderboards, ScoreSet> _scoreSets;
    ScorePostStates _scorePostState = ScorePostStates::None;
};

} // namespace gulpo
