#pragma once

#include <memory>

#include "ui/layout/f_spacer.h"

namespace gulpo {

class QVLabel;

/// The calendar leaf in the top left corner that tells a daily run from a normal one.
class DateBadge final : public FSpacer {
public:
    DateBadge();

    void Show(int dayOfMonth);
    void Hide() { SetVisible(false); }

private:
    std::shared_ptr<QVLabel> _labelDate;
};

} // namespace gulpo
