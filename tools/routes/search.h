#pragma once

#include "course.h"
#include "support/route.h"

namespace gulpo::routes {

/// The route with the most room that could be found for a finger that moves at most `fingerSpeed` points a second, in
/// few waypoints. It keeps clear of the screen's edges, and out of its top third, so that a player would see what
/// comes. Where there is no way through, it is the route that is bitten least.
test::Route FindRoute(const Course& course, float fingerSpeed);

} // namespace gulpo::routes
