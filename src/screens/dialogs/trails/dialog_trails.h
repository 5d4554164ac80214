#pragma once

#include <memory>
#include <string>

#include "screens/dialogs/common/sharing_dialog.h"
#include "ui/motion/wobble.h"

namespace gulpo {

class TrailSelector;

/// The trail shop. It belongs on the clipped GUI stage, whose column cuts the carousel off at the plate's edges.
/// Its close button makes the selected trail the one that the player plays with.
class DialogTrails final : public SharingDialog {
public:
    DialogTrails();

    void Show(DialogAnimations animation) override;
    void Hide(DialogAnimations animation) override;

    void UpdateUnlockedText();

    /// A locked trail leaves the earlier choice standing.
    void SwitchToSelectedTrail();

protected:
    void HandleUpdate() override;
    void HandleCloseReleased() override;
    std::string ShareText() const override;
    void StartSharing() override { ScaleArrowsTo(0); }
    void EndSharing() override { ScaleArrowsTo(1); }

private:
    void AddUnlockedCount();
    void NarrowToClippedColumn();
    void ScaleArrowsTo(float scale);
    bool CanShareSelectedTrail() const;

    std::shared_ptr<TrailSelector> _trailSelector;
    std::shared_ptr<FSpacer> _unlockedSpacer;
    std::shared_ptr<QVLabel> _labelUnlocked;
    PagingButtons _pagingButtons;
    std::shared_ptr<QVButton> _buttonShare;
    AttentionWobble _shareWobble;
};

} // namespace gulpo
