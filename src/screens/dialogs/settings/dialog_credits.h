#pragma once

#include <memory>
#include <string_view>

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// Who made the game, what it is made with, and its version.
class DialogCredits final : public MenuDialog {
public:
    DialogCredits();

    /// Adds an entry and returns its column. An empty name or link is left out; a link is only shown.
    static std::shared_ptr<FSpacer> AddLineToSpacer(FSpacer& spacer, std::string_view job, std::string_view name = {},
                                                    std::string_view url = {});

private:
    void AddEntries();
    void AddVersion();
};

} // namespace gulpo
