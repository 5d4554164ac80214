#pragma once

#include <memory>

#include "ui/layout/f_spacer.h"

namespace gulpo {

class QVLabel;

/// The name of the splatters' colour between two arrows that change and save it.
class SplatterColorPicker final : public FSpacer {
public:
    SplatterColorPicker();

    /// Shows the setting.
    void UpdateSplatterColor();

private:
    void Step(int direction);

    std::shared_ptr<QVLabel> _labelSplatterColor;
};

} // namespace gulpo
