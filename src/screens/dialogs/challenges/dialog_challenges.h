#pragma once

#include <memory>
#include <vector>

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

class ButtonHint;
class ChallengeButton;
class ChallengeGrid;
struct ChallengeInfo;

/// The challenge sets, a page to a set. It opens on the one that was shown last.
class DialogChallenges final : public MenuDialog {
public:
    /// The result: the player wants to play `Core::activeChallenge`.
    bool startGame = false;

    DialogChallenges();

    void SwitchToPage(int pageNr);

protected:
    /// Hands out the trail for a completed set.
    void Opened() override;

private:
    std::shared_ptr<FSpacer> AddSetTitle();
    void ConnectControls();
    void TurnPage(int direction);

    /// When it is, the button to the next set waggles.
    void CheckIfCurrentSetIsCompleted();

    void HandleNextUpChanged(ChallengeButton& cell);
    void HandleChallengeChosen(const std::shared_ptr<ChallengeInfo>& challenge);

    static int _currentPage;

    std::shared_ptr<QVLabel> _labelChallenge;
    std::vector<std::shared_ptr<engine::Sprite>> _dots;
    PagingButtons _pagingButtons;
    std::shared_ptr<ChallengeGrid> _grid;
    std::shared_ptr<ButtonHint> _hint;
};

} // namespace gulpo
