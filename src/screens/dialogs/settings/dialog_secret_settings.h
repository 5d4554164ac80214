#pragma once

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// The developer's dialog, behind a long press on the settings button: it erases or unlocks everything, and holds the
/// switches for making videos and screenshots.
class DialogSecretSettings final : public MenuDialog {
public:
    DialogSecretSettings();

private:
    void AddButtons();
    void AskToReset();
};

} // namespace gulpo
