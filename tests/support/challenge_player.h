#pragma once

#include <functional>

#include "support/game_harness.h"
#include "support/route.h"

namespace gulpo {
struct ChallengeInfo;
}

namespace gulpo::test {

/// The whole real game, in which challenges are chosen and played by touch.
class ChallengePlayer : public GameHarness {
public:
    /// Returns with the challenges dialog open.
    explicit ChallengePlayer(LaunchOptions options);

    /// Pages to the challenge's set, taps its cell once that is unlocked, and puts the finger down at `THUMB`. The
    /// monsters move from the start, so a finger that hesitates meets them at other moments. Returns as play begins.
    void StartChallenge(const ChallengeInfo& challenge, double hesitation = 0);

    /// Moves the finger along the route until the run ends, and says whether it was cleared. `playFrame` stands in for
    /// `Step`, for whoever wants to watch.
    bool Follow(const Route& route, const std::function<void()>& playFrame = nullptr);

    bool isPlaying() const;
};

} // namespace gulpo::test
