#pragma once

#include "core/vocabulary/game_modes.h"

namespace gulpo {

/// Books the run that has just ended: counts it, updates and saves the records of its mode, reports them to the games
/// service and, if the player allows tracking, sends its analytics event. Only a challenge can be `cleared`.
void RecordRun(GameModes mode, bool cleared);

} // namespace gulpo
