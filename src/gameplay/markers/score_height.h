#pragma once

#include <cstdint>

#include "core/text/defines.h"
#include "gameplay/core.h"

namespace gulpo {

/// The world height that one point of score stands for.
inline constexpr float UNITS_PER_POINT = Core::cellHeight / Defines::SCORE_PER_CELL;

/// Any score has a height, however wild the one that a leaderboard gives.
constexpr float HeightOfScore(std::int64_t score) {
    return static_cast<float>(score) * UNITS_PER_POINT;
}

} // namespace gulpo
