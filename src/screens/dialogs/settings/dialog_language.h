#pragma once

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// Lists the languages, each under its own name. Choosing one switches the texts and saves; the dialog stays open.
class DialogLanguage final : public MenuDialog {
public:
    DialogLanguage();

private:
    void CreateLanguageButtons();
    void HandleButtonRelease(engine::Button& button);
    void RefreshLanguage();
};

} // namespace gulpo
