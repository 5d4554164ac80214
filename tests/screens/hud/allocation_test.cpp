/*
 * Checks that counting numbers and a sliding message allocate nothing once their buffers have
 * grown. A lambda changes the score and the balance on each of 120 frames, draws the scene and
 * returns how far the allocation counter has moved.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "platform/scene/scene.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/message_bar.h"
#include "support/allocation_counter.h"
#include "support/game_harness.h"

namespace gulpo::test {
namespace {

TEST(HudAllocationTest, CountingAndSlidingAllocateNothing) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    game.Tap(GameHarness::THUMB);
    game.WaitForState(GamePageStates::Tutorial);
    DiamondBar::instance().autoUpdateBalance = true;
    MessageBar::instance().AddMessageToQueue("Header", "Text", "Achievement", 1, 60);

    const auto countUpFrom = [&game](int start) {
        DiamondBar::instance().ShowDiamond(1, 0);
        // Read after ShowDiamond, so what that call allocates is not counted.
        const std::size_t before = AllocationCount();
        for (int frame = 0; frame < 120; ++frame) {
            Stats::instance().scoreGame = start + frame;
            Stats::instance().diamondsBalance = start + frame;
            game.Step();
            engine::Scene::instance().Draw();
        }
        return AllocationCount() - before;
    };
    countUpFrom(2000); // buffers grow to their working size
    countUpFrom(2000);
    // 3000 to 3119 has as many digits as the warm-up's 2000 to 2119, so no text needs a larger
    // buffer.
    EXPECT_EQ(countUpFrom(3000), 0u);
}

} // namespace
} // namespace gulpo::test
