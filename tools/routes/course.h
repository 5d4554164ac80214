#pragma once

#include <optional>
#include <vector>

#include "reactions.h"

namespace gulpo::test {
struct Route;
}

namespace gulpo::routes {

/// A run as the game played it with the finger out of the way, on which any other finger can be tried. Fingers are in
/// screen points, and room is in world units.
struct Course {
    /// More room than this makes no difference.
    static constexpr float AMPLE_ROOM = 64;

    /// How one finger has left the monsters that react to it.
    using Reactions = std::vector<Reaction>;

    struct Reactor {
        std::size_t index; // in `Reactions`
        Ride ride;
        std::optional<Reaction> start; // in its first frame
    };

    struct Frame {
        float viewY = 0; // the world height of the screen's middle
        std::vector<Bite> bites;
        std::vector<Reactor> reactors;
    };

    /// Lets the monsters react during that frame, and gives the distance from the finger to the nearest bite.
    float Advance(int frame, engine::Vec2 fingerBefore, engine::Vec2 finger, Reactions& reactions) const;

    /// The least room in any frame.
    float RoomAlong(const test::Route& route) const;

    int frameCount() const { return static_cast<int>(frames.size()); }

    BiteShapes shapes;
    engine::Vec2 screenSize{};
    float unitsPerPoint = 1;
    float frameTime = 0;

    /// Up to the frame in which a finger at its starting height crosses the finish line.
    std::vector<Frame> frames;
    std::size_t reactorCount = 0;

    /// Until then the scroll is speeding up with the finger's height, so a finger that left it would change the course.
    int steadyFrom = 0;
};

} // namespace gulpo::routes
