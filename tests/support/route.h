#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"

namespace gulpo::test {

/// The way of a finger through a run: straight and steady from each waypoint to the next, and at rest after the last.
struct Route {
    /// What may be asked of a finger, in points a second.
    static constexpr float MAX_SPEED = 480;

    struct Waypoint {
        int frame;          // counted from the start of play
        engine::Vec2 place; // whole screen points
    };

    /// Reads what `ToString` writes: "frame:x,y" for each waypoint, with blanks between them.
    static Route Parse(std::string_view text);
    std::string ToString() const;

    engine::Vec2 PlaceAt(int frame) const;

    std::vector<Waypoint> waypoints;
};

} // namespace gulpo::test
