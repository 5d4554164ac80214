#pragma once

#include "course.h"

namespace gulpo::test {
class ChallengePlayer;
}

/// Two ways to watch the real game. Each takes over a challenge as play begins, and plays it to its end.
namespace gulpo::routes {

Course RecordCourse(test::ChallengePlayer& player);

struct Trial {
    bool cleared = false;
    float seconds = 0;

    /// The least distance from the finger to a bite, in world units, and the cell of the track in which it was that.
    float room = Course::AMPLE_ROOM;
    int tightestCell = 0;
};

Trial TryRoute(test::ChallengePlayer& player, const test::Route& route);

} // namespace gulpo::routes
