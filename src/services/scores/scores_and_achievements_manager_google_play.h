#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/signal.h"
#include "services/scores/scores_and_achievements_manager.h"

namespace engine {
enum class ScoreSpan;
struct ScorePage;
struct ScoreRow;
} // namespace engine

namespace gulpo {

/// The manager on top of the platform's games service.
class ScoresAndAchievementsManagerGooglePlay final : public ScoresAndAchievementsManager {
public:
    /// 1 in the key-value store keeps the game from signing in by itself.
    static constexpr std::string_view IGNORE_AUTO_SIGN_IN_KEY = "Pelmo.SocialManager.ignoreGoogleAutoSignInKey";

    ScoresAndAchievementsManagerGooglePlay();

    /// For names by player id. Nothing raises it: names reach the rows through `CheckForFinished`.
    engine::Signal<const std::map<std::string, std::string>&> OnUsersLoaded;

    /// Which requests of a load have yet to end.
    bool loadingFriends() const { return _pendingRequests.contains(Request::Friends); }
    bool loadingGlobal() const { return _pendingRequests.contains(Request::Global); }
    bool loadingSelf() const { return _pendingRequests.contains(Request::Self); }

    void Start() override;

    /// Only turns the automatic sign-in off.
    void SignOut() override;

    void ReportAchievement(Achievements achievement, float progress) override;
    void ReportScore(std::int64_t score, Leaderboards leaderboard) override;

    void LoadScores(Leaderboards leaderboard, LeaderboardTimeScopes timeScope, bool force) override;
    void CheckForFinished() override;
    void LoadScoresForLocalPlayer(Leaderboards leaderboard) override;

    void ShowLeaderboard(Leaderboards leaderboard, LeaderboardTimeScopes timeScope) override;
    void ShowAchievements() override;

private:
    /// A load is these three, which are answered in any order.
    enum class Request { Friends, Global, Self };

    void HandleSignedIn();
    void WhenSignedIn(std::function<void()> action);

    bool MayLoad(Leaderboards leaderboard, bool force);
    void SendRequests(const std::string& boardId, engine::ScoreSpan span);
    void ScoresLoadedCallback(const engine::ScorePage& data, Request type);
    std::vector<Score> ReadRows(const std::vector<engine::ScoreRow>& rows, Request type, ScoreSet& set) const;
    static void FileRows(const std::vector<Score>& rows, Request type, ScoreSet& set);
    void LoadNames(const std::vector<Score>& rows, Request type);
    void ApplyCachedName(Score& row) const;

    std::set<Request> _pendingRequests;
    Leaderboards _currentLeaderboard = Leaderboards::Best_Score;
    std::map<std::string, std::string> _playerIdToNameDictionary;
};

} // namespace gulpo
