#pragma once

#include <memory>

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

class DailyDateBar;
class DailyLeaderboard;
class DailyPlayButtons;
struct DailyChallengeData;

/// The daily challenge's last five days with their leaderboards, and the buttons that start one of today's runs.
class DialogDailyChallenge final : public MenuDialog {
public:
    /// The result: the player wants to play, and has paid if that was due.
    bool startGame = false;

    /// With `rulesDialogAllowed` it opens with the rules, unless the player has switched those off.
    DialogDailyChallenge(std::shared_ptr<DailyChallengeData> dailyChallengeData, bool rulesDialogAllowed);

protected:
    /// Also hands out the trail for a week's streak.
    void Opened() override;

private:
    void AddDailyButtonsBar();
    void AddLeaderboard();
    void AddScoreAndStreak();
    void CreatePlayButtons();
    void AddHelpButton();

    void RefreshLeaderboard(bool force);
    void HandleDateChosen();
    void HandleSwitchReleased();
    void HandlePlayPressed();
    void HandlePaidRetryPressed();

    /// A day that has ended while the dialog was open cannot be played any more.
    bool CloseIfDayIsOver();
    void ContinueStreak();
    void CloseToPlay();

    std::shared_ptr<DailyChallengeData> _dailyChallengeData;
    bool _rulesDialogAllowed;

    std::shared_ptr<DailyDateBar> _dateBar;
    std::shared_ptr<FSpacer> _spacerBestScoresHeader;
    std::shared_ptr<QVLabel> _labelBestScoresHeader;
    std::shared_ptr<DailyLeaderboard> _leaderboard;
    std::shared_ptr<QVLabel> _labelScore;
    std::shared_ptr<DailyPlayButtons> _playButtons;
};

} // namespace gulpo
