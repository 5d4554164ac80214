#include "reactions.h"

#include <algorithm>
#include <cmath>

#include "gameplay/gizmos/gizmo_math.h"
#include "platform/math/smooth_damp.h"

namespace gulpo::routes {
namespace {

using engine::Vec2;

// As in `Dropper`.
constexpr float WAKE_CLEARANCE = 40;
constexpr float WAKE_SECONDS = 0.15f;
constexpr float WAKE_SHAKE = 3;
constexpr float HOP_SPEED = 200;
constexpr float GRAVITY = 1000;

// As in `Path`.
constexpr float FOLLOW_LOOK_AHEAD = 0.05f;
constexpr float FOLLOW_ACCELERATION = 5;
constexpr float FOLLOW_TOP_SPEED = 0.55f;
constexpr float FOLLOW_TOP_SPEED_ON_CIRCLE = 0.35f;

// As in `Stretch`.
constexpr float REACH_IN_WIDTHS = 12 * 0.45f;
constexpr float FULL_STRETCH = 3;
constexpr float STRETCH_SPEED = 4;
constexpr float RELAX_SPEED = 2;
constexpr float TURN_SPEED_STRETCHED = 170;
constexpr float TURN_SPEED_AT_REST = 2 * TURN_SPEED_STRETCHED;
constexpr float TURN_SMOOTH_TIME = 0.1f;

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
    return dropper.y < moment.screenTop && moment.finger.y < dropper.y - WAKE_CLEARANCE &&
           (before * now < 0 || std::abs(now) < moment.shapes.dropperWidth() / 2);
}

} // namespace

Bite Fall::Advance(const Ride& ride, const Moment& moment) {
    if (!isAwake) {
        place = ride.after;
        isAwake = IsFingerBeneath(engine::TransformPoint(ride.track, ride.before), moment);
    } else if (awakeFor <= WAKE_SECONDS) {
        place = ride.after;
        awakeFor += moment.time;
        velocity = -HOP_SPEED;
    } else {
        velocity += GRAVITY * moment.time;
        place.y -= moment.time * velocity;
    }

    // It falls from wherever its random shaking leaves it.
    Bite bite = moment.shapes.ofDropper();
    bite.halfSize += isAwake ? WAKE_SHAKE : 0;
    return bite.PlacedBy(OnTrack(ride, place));
}

Chase Chase::BeforeStepToLeft(float time) const {
    return {isOnCircle, trackSize, lead, offset - time * velocity, velocity + FOLLOW_ACCELERATION * time};
}

Bite Chase::Advance(const Ride& ride, const Moment& moment) {
    const float rotation = Facing(ride, PlaceAt(WrapUnit(offset + lead)), moment);

    const auto distanceAt = [&](float trackOffset) {
        return SquaredLength(moment.finger - engine::TransformPoint(ride.track, PlaceAt(trackOffset)));
    };
    const float topSpeed = isOnCircle ? FOLLOW_TOP_SPEED_ON_CIRCLE : FOLLOW_TOP_SPEED;
    const float push = FOLLOW_ACCELERATION * moment.time;
    velocity = distanceAt(offset + FOLLOW_LOOK_AHEAD) < distanceAt(offset - FOLLOW_LOOK_AHEAD)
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
    stretch = hasFingerInReach ? QVMath::Merge(stretch, 1, STRETCH_SPEED * moment.time)
                               : QVMath::Merge(stretch, 0, RELAX_SPEED * moment.time);

    const Vec2 size = moment.shapes.stretchSize();
    const Vec2 origin = engine::TransformPoint(ride.track, ride.after);
    hasFingerInReach = glm::distance(origin, moment.finger) < REACH_IN_WIDTHS * size.x;

    const float height = QVMath::Lerp(size.y, FULL_STRETCH * size.y, QVMath::EaseInOutSine(stretch));
    return moment.shapes.OfStretch(height).PlacedBy(OnTrack(ride, ride.after, engine::HeadingOf(rotation)));
}

void Lunge::Turn(float wanted, float time) {
    const float error = wanted - QVMath::NormaliseDegrees(rotation);
    if (std::abs(error) < 1) {
        rotation = wanted;
        return;
    }
    const bool anticlockwiseIsShorter = error > 180 || (error < 0 && error > -180);
    const float speed = stretch > 0 ? TURN_SPEED_STRETCHED : TURN_SPEED_AT_REST;
    turnSpeed = engine::SmoothDamp(turnSpeed, anticlockwiseIsShorter ? -speed : speed, turnAcceleration,
                                   TURN_SMOOTH_TIME, engine::NO_SPEED_LIMIT, time);
    rotation += turnSpeed * time;
}

} // namespace gulpo::routes
