#pragma once

#include "ui/layout/f_spacer.h"

namespace gulpo {

/// The inside of the mascot's mouth, which shows between its teeth. It spans the screen.
class Throat final : public FSpacer {
public:
    Throat();
};

} // namespace gulpo
