#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/task.h"
#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// The player's choices, each saved as it is made, and the way to the language, the credits and the privacy popup.
class DialogSettings final : public MenuDialog {
public:
    /// The result after a change of language, for the host to build the dialog anew.
    static constexpr std::string_view LANGUAGE_CHANGED = "LANGUAGE";

    DialogSettings();

    /// Each brings a control in line with its setting, and applies that.
    void UpdateSoundFxButton();
    void UpdateMusicButton();
    void UpdateHapticButton();
    void UpdateGiftRemindersButton();
    void UpdateDailyChallengeRemindersButton();

    /// Loads an interstitial advert and shows it, whatever the usual rules say.
    static engine::Task TriggerHiddenAd();

    /// Waits three seconds.
    static engine::Task Example();

protected:
    void HandleCloseReleased() override;

private:
    void AddToggles();
    void AddButtons();
    void HandleButtonPress();
    void OpenLanguage();
    void OpenCredits();
    static void OpenPrivacy();

    std::shared_ptr<QVButton> _buttonSoundFx;
    std::shared_ptr<QVButton> _buttonMusic;
    std::shared_ptr<QVButton> _buttonHaptic;
    std::shared_ptr<QVButton> _buttonLanguage;

    // Null: this platform schedules no reminders.
    std::shared_ptr<QVButton> _buttonGiftReminders;
    std::shared_ptr<QVButton> _buttonDailyChallengeReminders;

    double _secretAdsHoldTimer = 0; // when the close button went down
};

} // namespace gulpo
