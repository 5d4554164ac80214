#pragma once

#include <span>

#include "contraptions/contraption.h"

/// Every layout, in rising order of id. That order feeds each run's shuffle, so a new layout changes what a seed gives.
namespace gulpo::layouts {

std::span<const Contraption> Layouts0To21();
std::span<const Contraption> Layouts22To41();
std::span<const Contraption> Layouts42To61();
std::span<const Contraption> Layouts62To83();

/// Mostly small pieces, from which challenges compose their own courses.
std::span<const Contraption> ChallengeLayouts();

} // namespace gulpo::layouts
