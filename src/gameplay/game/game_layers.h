#pragma once

#include <memory>

#include "platform/scene/container.h"

namespace gulpo {

/// The layers of the game stage, from the bottom one up.
struct GameLayers {
    using Layer = std::shared_ptr<engine::Container>;

    explicit GameLayers(engine::Container& stage);

    Layer splatters;
    Layer remoteScoreMarkers;
    Layer dots;
    Layer shadows;
    Layer paths;
    Layer enemies; // the player and the trail
    Layer scoreMarkers;
    Layer particles;
    Layer demoHand;
};

} // namespace gulpo
