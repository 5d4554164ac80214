#include "observer.h"

#include <map>

#include "contraptions/challenges/challenge_info.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/dropper.h"
#include "platform/device/screen.h"
#include "support/challenge_player.h"

namespace gulpo::routes {
namespace {

/// To the left of every track, where no touch could be.
constexpr float OUT_OF_THE_WAY = -3000;

/// Where a monster waits for its first update.
constexpr engine::Vec2 PARKED{-30000, 0};

/// As in `GameView`: a challenge with a speed of its own reaches it at the first of these scores, and one without
/// reaches the end speed of an endless run at the second.
constexpr int STEADY_SCORE_AT_OWN_SPEED = 20;
constexpr int STEADY_SCORE_AT_END_SPEED = 150;

int SteadyScore() {
    return Core::activeChallenge->speed > 0 ? STEADY_SCORE_AT_OWN_SPEED : STEADY_SCORE_AT_END_SPEED;
}

struct Sighting {
    Bite bite() const { return shape.PlacedBy(ride.track * monster->localMatrix()); }

    const Gizmo* monster;
    Bite shape;
    Ride ride;
    bool isNew;
};

Ride RideOf(const Gizmo& monster) {
    return {monster.parent->stageMatrix(), monster.parent->rotation(), monster.position(), monster.position()};
}

/// Plays a frame, and gives every monster as that frame's hit test met it.
std::vector<Sighting> WatchFrame(test::ChallengePlayer& player, const BiteShapes& shapes) {
    std::map<const Gizmo*, Ride> rides;
    for (const Gizmo* gizmo : Core::activeGizmos) {
        if (BiteShapes::Bites(gizmo->gizmoType())) {
            rides.emplace(gizmo, RideOf(*gizmo));
        }
    }
    player.Step();

    std::vector<Sighting> sightings;
    for (const Gizmo* gizmo : Core::activeGizmos) {
        if (BiteShapes::Bites(gizmo->gizmoType())) {
            const bool isNew = !rides.contains(gizmo);
            Ride ride = isNew ? RideOf(*gizmo) : rides.at(gizmo);
            ride.before = isNew ? PARKED : ride.before;
            ride.after = gizmo->position();
            sightings.push_back({gizmo, shapes.Of(*gizmo), ride, isNew});
        }
    }
    return sightings;
}

/// The state that the monster had before this frame; nothing for one that the finger makes no difference to. That is
/// only a close guess for one that was there before play began.
std::optional<Reaction> ReactionOf(const Sighting& sighting) {
    const Gizmo& monster = *sighting.monster;
    const Path& track = *monster.parent;
    if (monster.gizmoType() == GizmoTypes::Follower) {
        const bool isOnCircle = track.pathType() == PathTypes::Circle;
        const Chase now{isOnCircle, isOnCircle ? track.radius() : track.length(), monster.positionOffset(),
                        track.motionOffset(), track.motionVelocity()};
        return now.BeforeStepToLeft(Core::monsterTime);
    }
    if (monster.gizmoType() == GizmoTypes::Stretch) {
        return Lunge{.rotation = sighting.isNew ? 0 : monster.rotation()};
    }
    if (const auto* dropper = dynamic_cast<const Dropper*>(&monster);
        dropper && dropper->dropState() == DropStates::Idle) {
        return Fall{};
    }
    return std::nullopt;
}

} // namespace

Course RecordCourse(test::ChallengePlayer& player) {
    Course course;
    course.screenSize = engine::Screen::size();
    course.unitsPerPoint = Core::gameScaleInv;
    course.frameTime = Core::monsterTime;

    Core::touchPos.x = Core::touchPosOld.x = OUT_OF_THE_WAY;
    Core::touchPosScreen.x = OUT_OF_THE_WAY;

    std::map<const Gizmo*, std::size_t> indices; // monsters are pooled, so this stays short
    const int steadyScore = SteadyScore();
    while (player.isPlaying()) {
        Course::Frame& frame = course.frames.emplace_back();
        frame.viewY = Core::touchPos.y - Core::touchPosScreen.y * Core::gameScaleInv;
        for (const Sighting& sighting : WatchFrame(player, course.shapes)) {
            if (const std::optional<Reaction> reaction = ReactionOf(sighting)) {
                const auto [entry, isUnknown] = indices.try_emplace(sighting.monster, indices.size());
                frame.reactors.push_back(
                    {entry->second, sighting.ride, sighting.isNew || isUnknown ? reaction : std::nullopt});
            } else {
                frame.bites.push_back(sighting.bite());
            }
        }
        if (Stats::instance().scoreGame < steadyScore) {
            course.steadyFrom = course.frameCount();
        }
    }
    course.reactorCount = indices.size();
    return course;
}

Trial TryRoute(test::ChallengePlayer& player, const test::Route& route) {
    const BiteShapes shapes;
    Trial trial;
    trial.cleared = player.Follow(route, [&] {
        const engine::Vec2 finger = Core::touchPos;
        for (const Sighting& sighting : WatchFrame(player, shapes)) {
            if (const float room = sighting.bite().DistanceTo(finger); room < trial.room) {
                trial.room = room;
                trial.tightestCell = static_cast<int>(finger.y) / Core::cellHeight;
            }
        }
        trial.seconds += Core::time;
    });
    return trial;
}

} // namespace gulpo::routes
