#pragma once

#include <memory>
#include <vector>

#include "services/scores/score_set.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class QVLabel;

enum class DailyChallengeLoadStates {
    Idle,
    Delay,         ///< waits before it troubles the service
    Needs_Refresh, ///< waits for an earlier load to end
    Loading,
};

/// The top five of one day's leaderboard, which it loads by itself.
class DailyLeaderboard final : public FSpacer {
public:
    /// Which list is shown. The choice outlives the dialog.
    static LeaderboardPlayerScopes currentPlayerScope;

    const float leaderboardWidth;

    DailyLeaderboard();

    /// Empties the rows, and fills them again from that board. `force` loads it even if that was done a moment ago.
    void RefreshLeaderboard(Leaderboards leaderboard, LeaderboardTimeScopes timeScope, bool force);

private:
    struct ScoreLine {
        std::shared_ptr<QVLabel> number;
        std::shared_ptr<QVLabel> name;
        std::shared_ptr<QVLabel> score;
    };

    void AddScoreLine(int nr, bool addBackground);
    void AddStatusViews();

    void Update();
    void UpdateNeedsRefresh();
    void UpdateLoading();
    void Load();
    bool HasRowsYoungerThan(float seconds) const;

    void ListScores();
    void ListScore(const ScoreLine& line, const Score& score) const;
    void ListError();

    std::vector<ScoreLine> _lines;
    std::shared_ptr<engine::Sprite> _progressIndicator;
    std::shared_ptr<QVLabel> _labelError;

    Leaderboards _leaderboard = Leaderboards::Sunday;
    LeaderboardTimeScopes _timeScope = LeaderboardTimeScopes::Daily;
    bool _forceLeaderboardLoad = false;
    DailyChallengeLoadStates _loadState = DailyChallengeLoadStates::Idle;
    float _loadProgress = 0; // seconds in `Delay`
    float _delayNeeded = 2;  // only before the first load, so that a score just posted has arrived
};

} // namespace gulpo
