#pragma once

#include <memory>

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// How the daily challenge works.
class DialogDailyRules final : public MenuDialog {
public:
    explicit DialogDailyRules(bool addDontShowAgainCheckbox);

private:
    void AddCheckbox();
    void UpdateCheckbox();

    std::shared_ptr<QVButton> _buttonDontShowAgain;
};

} // namespace gulpo
