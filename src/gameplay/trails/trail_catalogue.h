#pragma once

#include <vector>

#include "gameplay/trails/trail_info.h"

namespace gulpo {

/// The trails that ship with the game, in display order, with how each is won and without any progress. Throws
/// `engine::Error` for a malformed catalogue.
std::vector<TrailInfo> ReadTrailCatalogue();

} // namespace gulpo
