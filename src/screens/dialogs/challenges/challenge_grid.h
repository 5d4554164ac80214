#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/signal.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class ChallengeButton;
struct ChallengeInfo;
struct ChallengeSet;

/// The five by five cells of a challenge set. Showing a set unlocks what the player has earned, and celebrates what
/// is newly cleared and newly unlocked.
class ChallengeGrid final : public FSpacer {
public:
    /// A playable cell was tapped.
    engine::Signal<const std::shared_ptr<ChallengeInfo>&> ChallengeChosen;

    /// The cell is the one to play next.
    engine::Signal<ChallengeButton&> NextUpChanged;

    engine::Signal<> ClearCelebrated;

    ChallengeGrid();

    void ShowSet(const ChallengeSet& set);

    bool isCelebrating() const { return _clearCelebration || _unlockCelebration; }
    const ChallengeButton& firstCell() const { return *_challengeButtons.front(); }

private:
    /// A cell rocks and swells, and changes its look halfway.
    struct Celebration {
        ChallengeButton* cell;
        float delay;
        float progress = 0;

        struct Moments {
            bool started = false;
            bool peaked = false;
            bool ended = false;
        };
        Moments Advance(float time);
    };

    void HandleChallengeButtonRelease(const ChallengeButton& cell);
    void ShowChallenge(ChallengeButton& cell, const ChallengeInfo* previous);
    void ShowUnlocked(ChallengeButton& cell);
    void Unlock(ChallengeButton& cell);
    void Update();
    void UpdateClearCelebration(Celebration& celebration);
    void UpdateUnlockCelebration(Celebration& celebration);

    std::vector<std::shared_ptr<ChallengeButton>> _challengeButtons; // in reading order
    std::optional<Celebration> _clearCelebration;
    std::optional<Celebration> _unlockCelebration;
};

} // namespace gulpo
