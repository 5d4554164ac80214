/*
 * Replays a recorded run against a finger that was not there when it was recorded. Bites that
 * ignore the finger are measured as they stand, while reacting monsters are simulated from the
 * state the caller carries between frames. Frames must therefore be advanced in order, with the
 * same reactions passed along.
 */
#include "course.h"

#include <algorithm>

#include "support/route.h"

namespace gulpo::routes {

float Course::Advance(int frame, engine::Vec2 fingerBefore, engine::Vec2 finger, Reactions& reactions) const {
    const Frame& now = frames[frame];
    const engine::Vec2 view(0, now.viewY);
    // Screen points become world units around the middle of the view. With a view at 1000 and 1.5
    // units to a point, a finger at (100, -200) is at (150, 700).
    const Moment moment{.shapes = shapes,
                        .time = frameTime,
                        .screenTop = now.viewY + screenSize.y / 2 * unitsPerPoint,
                        .finger = view + finger * unitsPerPoint,
                        .fingerBefore = view + fingerBefore * unitsPerPoint};

    float room = AMPLE_ROOM;
    for (const Bite& bite : now.bites) {
        // Most are plainly farther off than the nearest so far.
        const float reach = room + bite.radius + bite.halfSize.x + bite.halfSize.y;
        if (std::abs(bite.center.y - moment.finger.y) < reach && std::abs(bite.center.x - moment.finger.x) < reach) {
            room = std::min(room, bite.DistanceTo(moment.finger));
        }
    }
    for (const Reactor& reactor : now.reactors) {
        Reaction& reaction = reactions[reactor.index];
        // Monsters are reused, so a new appearance must wipe out what the last one left in this
        // slot.
        if (reactor.start) {
            reaction = *reactor.start;
        }
        // The reaction is advanced in place and cannot be skipped for a distant monster, as later
        // frames build on it.
        const Bite bite = std::visit([&](auto& kind) { return kind.Advance(reactor.ride, moment); }, reaction);
        room = std::min(room, bite.DistanceTo(moment.finger));
    }
    return room;
}

float Course::RoomAlong(const test::Route& route) const {
    Reactions reactions(reactorCount);
    float room = AMPLE_ROOM;
    // The first frame sees a finger at rest, so it cannot count as having crossed over a dropper.
    engine::Vec2 before = route.PlaceAt(0);
    for (int frame = 0; frame < frameCount(); ++frame) {
        const engine::Vec2 finger = route.PlaceAt(frame);
        room = std::min(room, Advance(frame, before, finger, reactions));
        before = finger;
    }
    return room;
}

} // namespace gulpo::routes
