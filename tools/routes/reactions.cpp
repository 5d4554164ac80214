/*
 * Predicts how the monsters that respond to a finger would behave, without running the game. Each
 * kind advances its own state by one frame and returns its bite in world space. The ride supplies
 * what the finger does not affect: the track's matrix and the monster's place before and after the
 * frame. State carries over from call to call, so each frame must be advanced exactly once and in
 * order, and the steps within a frame keep a fixed order too.
 */
#include "reactions.h"

#include <algorithm>
#include <cmath>

#include "gameplay/gizmos/gizmo_math.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/stretch.h"
#include "platform/math/smooth_damp.h"

namespace gulpo::routes {
namespace {

using engine::Vec2;

// Expressed in body widths, so the reach can be had from the atlas size alone.
constexpr float REACH_IN_WIDTHS = Stretch::REACH_IN_RADII * Stretch::RADIUS_IN_WIDTHS;

// The unit scale matters, as Bite::PlacedBy leaves sizes untouched.
engine::Matrix OnTrack(const Ride& ride, Vec2 place, Vec2 heading = {1, 0}) {
    return ride.track * engine::Placement(place, heading, {1, 1});
}

/// The rotation that points a monster's downward axis at the finger.
float Facing(const Ride& ride, Vec2 place, const Moment& moment) {
    return AngleOf(engine::TransformPoint(ride.track, place) - moment.finger) + 90;
}

bool IsFingerBeneath(Vec2 dropper, const Moment& moment) {
    const float before = moment.fingerBefore.x - dropper.x;
    const float now = moment.finger.x - dropper.x;
    // The sign test catches a finger that jumps across within one frame. With a width of 60, a
    // move from -100 to 80 never comes within 30 of the centre, but the product is negative and
    // the dropper wakes.
    return dropper.y < moment.screenTop && moment.finger.y < dropper.y - Dropper::WAKE_CLEARANCE &&
           (before * now < 0 || std::abs(now) < moment.shapes.dropperWidth() / 2);
}

} // namespace

Bite Fall::Advance(const Ride& ride, const Moment& moment) {
    if (!isAwake) {
        place = ride.after;
        // The test uses the place from before the frame's movement, while the bite uses the one
        // after it.
        isAwake = IsFingerBeneath(engine::TransformPoint(ride.track, ride.before), moment);
    } else if (awakeFor <= Dropper::WAKE_SECONDS) {
        place = ride.after;
        awakeFor += moment.time;
        // Velocity counts downwards, so the negative start makes the fall begin with a small hop.
        // It is set throughout the waking time and gravity takes over afterwards.
        velocity = -Dropper::HOP_SPEED;
    } else {
        velocity += Dropper::GRAVITY * moment.time;
        place.y -= moment.time * velocity;
    }

    // It falls from wherever its random shaking leaves it.
    Bite bite = moment.shapes.ofDropper();
    bite.halfSize += isAwake ? Dropper::WAKE_SHAKE : 0;
    return bite.PlacedBy(OnTrack(ride, place));
}

Chase Chase::BeforeStepToLeft(float time) const {
    // Undoes one step of Advance in which the finger lay to the left and the top speed was not
    // reached. With a time of 0.1 and an acceleration of 2, an offset of 0.3 and velocity of -0.5
    // come from 0.35 and -0.3.
    return {isOnCircle, trackSize, lead, offset - time * velocity, velocity + Path::FOLLOW_ACCELERATION * time};
}

Bite Chase::Advance(const Ride& ride, const Moment& moment) {
    // The facing is taken before the track moves, so it belongs to the old place while the bite is
    // put at the new one.
    const float rotation = Facing(ride, PlaceAt(WrapUnit(offset + lead)), moment);

    const auto distanceAt = [&](float trackOffset) {
        return SquaredLength(moment.finger - engine::TransformPoint(ride.track, PlaceAt(trackOffset)));
    };
    const float topSpeed = isOnCircle ? Path::FOLLOW_TOP_SPEED_ON_CIRCLE : Path::FOLLOW_TOP_SPEED;
    const float push = Path::FOLLOW_ACCELERATION * moment.time;
    // Compares a point a little ahead on the track with one a little behind, and speeds up towards
    // the nearer. A tie goes backwards. The lead is left out, as it is the track's offset that is
    // steered.
    velocity = distanceAt(offset + Path::FOLLOW_LOOK_AHEAD) < distanceAt(offset - Path::FOLLOW_LOOK_AHEAD)
                   ? std::min(velocity + push, topSpeed)
                   : std::max(velocity - push, -topSpeed);
    offset += moment.time * velocity;

    const Vec2 place = PlaceAt(WrapUnit(offset + lead));
    return moment.shapes.ofFollower().PlacedBy(OnTrack(ride, place, engine::HeadingOf(rotation)));
}

Vec2 Chase::PlaceAt(float trackOffset) const {
    const float angle = trackOffset * QVMath::TWO_PI;
    return trackSize * (isOnCircle ? Vec2(std::cos(angle), std::sin(angle)) : Vec2(trackOffset - 0.5f, 0));
}

Bite Lunge::Advance(const Ride& ride, const Moment& moment) {
    Turn(QVMath::NormaliseDegrees(Facing(ride, ride.before, moment) - ride.trackRotation), moment.time);
    // This uses the reach found in the previous frame, as the test for this one comes below.
    // Moving the test up would make the lunge start a frame early.
    stretch = hasFingerInReach ? QVMath::Merge(stretch, 1, Stretch::STRETCH_SPEED * moment.time)
                               : QVMath::Merge(stretch, 0, Stretch::RELAX_SPEED * moment.time);

    const Vec2 size = moment.shapes.stretchSize();
    const Vec2 origin = engine::TransformPoint(ride.track, ride.after);
    hasFingerInReach = glm::distance(origin, moment.finger) < REACH_IN_WIDTHS * size.x;

    const float height = QVMath::Lerp(size.y, Stretch::FULL_STRETCH * size.y, QVMath::EaseInOutSine(stretch));
    return moment.shapes.OfStretch(height).PlacedBy(OnTrack(ride, ride.after, engine::HeadingOf(rotation)));
}

void Lunge::Turn(float wanted, float time) {
    const float error = wanted - QVMath::NormaliseDegrees(rotation);
    if (std::abs(error) < 1) {
        rotation = wanted;
        return;
    }
    // Differences beyond half a turn go the other way round. From 10 to 350 the error is 340, so
    // it turns 20 degrees anticlockwise, which lowers the rotation.
    const bool anticlockwiseIsShorter = error > 180 || (error < 0 && error > -180);
    const float speed = stretch > 0 ? Stretch::TURN_SPEED_STRETCHED : Stretch::TURN_SPEED_AT_REST;
    // The speed is smoothed, not the rotation, so a change of direction takes time to build up.
    turnSpeed = engine::SmoothDamp(turnSpeed, anticlockwiseIsShorter ? -speed : speed, turnAcceleration,
                                   Stretch::TURN_SMOOTH_TIME, engine::NO_SPEED_LIMIT, time);
    rotation += turnSpeed * time;
}

} // namespace gulpo::routes
