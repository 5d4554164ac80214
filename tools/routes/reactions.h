#pragma once

#include <variant>

#include "bite.h"

/// What droppers, followers and stretchers do about the finger, as values of a few bytes. A search tries thousands of
/// fingers at once and gives each its own copies, which the monsters themselves are too heavy for. These only guide the
/// search: the verdict on a route is the game's.
namespace gulpo::routes {

/// One frame, as a monster sees it.
struct Moment {
    const BiteShapes& shapes;
    float time;
    float screenTop;
    engine::Vec2 finger;
    engine::Vec2 fingerBefore;
};

/// What carries a monster during a frame. Riders are updated before their tracks, so the track is the last frame's.
struct Ride {
    engine::Matrix track;
    float trackRotation;

    /// The monster's place on the track before and after its update, if it is left alone.
    engine::Vec2 before;
    engine::Vec2 after;
};

/// A dropper's.
struct Fall {
    Bite Advance(const Ride& ride, const Moment& moment);

    bool isAwake = false;
    float awakeFor = 0;
    float velocity = 0;
    engine::Vec2 place{};
};

/// A follower's.
struct Chase {
    /// The state that a step away from a finger far to its left turned into this one.
    Chase BeforeStepToLeft(float time) const;

    Bite Advance(const Ride& ride, const Moment& moment);
    engine::Vec2 PlaceAt(float trackOffset) const;

    bool isOnCircle;
    float trackSize; // radius or length
    float lead;      // how far ahead of the steered offset it rides
    float offset;
    float velocity;
};

/// A stretcher's.
struct Lunge {
    Bite Advance(const Ride& ride, const Moment& moment);
    void Turn(float wanted, float time);

    float rotation = 0;
    float turnSpeed = 0;
    float turnAcceleration = 0;
    float stretch = 0;
    bool hasFingerInReach = false;
};

using Reaction = std::variant<Fall, Chase, Lunge>;

} // namespace gulpo::routes
