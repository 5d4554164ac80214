#include "gameplay/game/game_layers.h"

namespace gulpo {
namespace {

/// Room for the most that any layer holds at once, so that none has to grow during a run.
constexpr std::size_t LAYER_CAPACITY = 512;

} // namespace

GameLayers::GameLayers(engine::Container& stage) {
    for (Layer* layer :
         {&splatters, &remoteScoreMarkers, &dots, &shadows, &paths, &enemies, &scoreMarkers, &particles, &demoHand}) {
        *layer = stage.Add<engine::Container>();
        (*layer)->ReserveChildren(LAYER_CAPACITY);
    }
}

} // namespace gulpo
