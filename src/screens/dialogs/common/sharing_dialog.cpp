/*
 * Carries a share from the button press to its end, with `_sharing` tying the steps together.
 * `SharePressed` sets it, `HandleUpdate` drives the social manager while it is set and clears it
 * once the manager is idle, and `Hide` is ignored in between.
 */
#include "screens/dialogs/common/sharing_dialog.h"

#include <utility>

#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "services/sharing/social_manager.h"

namespace gulpo {

SharingDialog::SharingDialog(std::string id) : MenuDialog(std::move(id)) {}

void SharingDialog::Hide(DialogAnimations animation) {
    if (!_sharing) {
        MenuDialog::Hide(animation);
    }
}

std::shared_ptr<QVButton> SharingDialog::AddShareButton() {
    auto button = CreateButton(Text("SHARE"));
    button->Released.Connect(this, &SharingDialog::SharePressed);
    _content->AddChild(button);
    return button;
}

void SharingDialog::SharePressed() {
    SocialManager& social = SocialManager::instance();
    if (!social.IsLoggedIn()) {
        // Logging in does not go on to share: the player has to press again.
        social.LogIn();
        return;
    }
    SetSharing(true);
    StartSharing();
    Stats::instance().skipNextSessionReset = true;
    social.Share(ShareText(), ShareTypes::Normal);
}

void SharingDialog::HandleUpdate() {
    if (_sharing) {
        SocialManager& social = SocialManager::instance();
        // Updated before its state is read, so that a share that ends in this update is noticed at
        // once.
        social.Update(Core::time);
        if (social.state() == SocialManagerStates::Idle) {
            // Cleared before the hook runs, so that `EndSharing` may hide the dialog.
            SetSharing(false);
            EndSharing();
        }
    }
    MenuDialog::HandleUpdate();
}

void SharingDialog::SetSharing(bool sharing) {
    _sharing = sharing;
    SetInert(sharing); // the share's own backdrop does not cover the clipped stage
}

} // namespace gulpo
