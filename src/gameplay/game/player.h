#pragma once

#include "gameplay/core.h"
#include "platform/scene/container.h"

namespace gulpo {

/// Stands at the finger, for whatever is to ride on it.
class Player final : public engine::Container {
public:
    Player() {
        ListenForPreUpdate([this] { SetPosition(Core::touchPos); });
    }
};

} // namespace gulpo
