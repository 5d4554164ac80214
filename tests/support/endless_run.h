#pragma once

#include <cstddef>

#include "platform/runtime/trackable.h"
#include "support/game_harness.h"

namespace gulpo::test {

/// What a frame of play has cost, from its input to the filled vertex buffer.
struct FrameCost {
    std::size_t allocations = 0;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;

    /// Nothing happened but motion: no layout was built, no line came into view, and nothing was passed or won.
    bool isOrdinary = true;
};

/// A normal run that goes on for as long as one likes. Its finger weaves beside the playfield, where every monster is
/// tested against it and none can reach it, and is given each diamond that it draws level with.
class EndlessRun : public engine::Trackable {
public:
    /// From the menu.
    explicit EndlessRun(GameHarness& game);

    /// Throws `std::runtime_error` when the run has ended after all.
    FrameCost PlayFrame();

    void PlayUntilHardest();

private:
    GameHarness& _game;
    int _frames = 0;
    int _sounds = 0;
};

} // namespace gulpo::test
