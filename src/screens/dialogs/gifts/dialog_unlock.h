#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screens/dialogs/common/sharing_dialog.h"
#include "ui/motion/wobble.h"

namespace gulpo {

class Confetti;
class GiftBox;
class PrizeView;
struct TrailInfo;

enum class DialogUnlockModes {
    Trail, ///< bought with diamonds, or earned by an achievement; it waits for its button
    Gift,  ///< the timed gift of diamonds; it opens by itself
};

enum class DialogUnlockStates { Waiting, Idle, Shake, Unbox, Done };

/// A gift box that shakes to a drum roll and bursts open. Once the prize is out, a tap anywhere closes the dialog.
class DialogUnlock final : public SharingDialog {
public:
    /// An earned trail comes with the translated text that says what for, and is free. Without one the prize is a
    /// trail that the player can afford, of which there must be one.
    explicit DialogUnlock(DialogUnlockModes mode, TrailInfo* trailInfo = nullptr, std::string_view freeGiftText = {});

    DialogUnlockModes mode() const { return _mode; }
    DialogUnlockStates unlockState() const { return _unlockState; }

    /// Rattles the whole dialog for a moment.
    void Shake();

    /// Throws pieces of shell: one from a point, or several from all over an area of that size.
    void AddEggFragment(float x, float y);
    void AddFragments(float width, float height, int n);

    void ScaleGift(float scale);

    /// This platform schedules no reminders.
    void AskToEnableReminders() {}

protected:
    void HandleUpdate() override;
    std::string ShareText() const override;
    void StartSharing() override;
    void EndSharing() override;

private:
    static constexpr int NR_OF_CONFETTI = 50;

    // With the constructor in dialog_unlock_layout.cpp.
    void AddPrize();
    std::shared_ptr<QVLabel> AddReason(std::string_view text);
    void AddUnlockButton();
    void HideUntilOpened();

    void HandleUnlockReleased();
    void TakePrizeTrail();
    void UpdateDialogShake();
    void UpdateBox();
    void Enter(DialogUnlockStates state);
    void ShakeGift();
    void OpenBox();
    void ThrowConfetti();
    void AwardFreeGift();
    void AllowToContinue();

    DialogUnlockModes _mode;
    TrailInfo* _trailInfo; // null in a box of diamonds
    bool _earned;
    int _giftAmount = 0;

    DialogUnlockStates _unlockState = DialogUnlockStates::Idle;
    float _unlockProgress = 0;

    std::shared_ptr<GiftBox> _box;
    std::shared_ptr<PrizeView> _prize;
    std::shared_ptr<Confetti> _confetti;
    std::shared_ptr<QVLabel> _labelTapToContinue;
    std::shared_ptr<QVButton> _buttonUnlock;
    std::shared_ptr<QVButton> _buttonAction;
    AttentionWobble _actionWobble;

    float _shakeTime = 0; // what is left of the whole dialog's rattle
};

} // namespace gulpo
