#include <gtest/gtest.h>

#include "support/endless_run.h"
#include "support/game_harness.h"

namespace gulpo::test {
namespace {

TEST(FrameAllocation, AnOrdinaryFrameOfPlayAllocatesNothing) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    EndlessRun run(game);

    // On the way a good many layouts are built, and the buffers grow to their working size.
    run.PlayUntilHardest();

    int ordinary = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const FrameCost cost = run.PlayFrame();
        if (cost.isOrdinary) {
            ++ordinary;
            ASSERT_EQ(cost.allocations, 0u) << "frame " << frame;
        }
    }
    EXPECT_GT(ordinary, 1000);
}

} // namespace
} // namespace gulpo::test
