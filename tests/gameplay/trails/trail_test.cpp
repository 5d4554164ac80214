/*
 * Checks that TrailManager hands out trails that can be used again without traces of their last
 * use. Each test starts a game for a returning player, moves the finger by writing Core::touchPos,
 * and calls Update by hand.
 */
#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/trails/trail.h"
#include "gameplay/trails/trail_manager.h"
#include "platform/trails/trail_effect.h"
#include "support/game_harness.h"

namespace gulpo::test {
namespace {

TEST(Trail, OneTrailOfEachIdFollowsTheFingerAndStartsAfreshWhenHandedOutAgain) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    const TrailInfo blue{.trailId = "Blue"};
    const auto trail = TrailManager::instance().GetTrail(blue);
    const float width = trail->startWidth();
    // A leftover for the second GetTrail to clear away: the width must be back at its first value.
    trail->SetStartWidth(1);

    Core::touchPos = {100, 0};
    trail->Update();
    EXPECT_NEAR(trail->x(), 100, 3);

    Core::touchPos = {0, 900};
    EXPECT_EQ(TrailManager::instance().GetTrail(blue), trail);
    // No Update has run since the finger moved, so GetTrail itself must have placed the trail.
    EXPECT_EQ(trail->position(), Core::touchPos);
    EXPECT_EQ(trail->startWidth(), width);
}

TEST(Trail, DiamondTrailsShrinkWhereTheyAreAndAreReused) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    TrailManager& manager = TrailManager::instance();
    Core::touchPos = {100, 100};
    const auto trail = manager.GetDiamondTrail();
    EXPECT_NE(manager.GetDiamondTrail(), trail);
    const engine::TrailRenderer& ribbon = *static_cast<engine::TrailEffect*>(trail->object())->renderer();
    const float duration = ribbon.duration();

    trail->Shrink();
    for (int frame = 0; frame < 30; ++frame) {
        trail->Update();
    }
    EXPECT_EQ(ribbon.duration(), 0);
    // The finger is at (100, 100), so a trail that still followed it would have left the origin.
    EXPECT_EQ(trail->position(), engine::Vec2(0, 0));

    // Shrinking took the duration to 0; the reused trail must have its full length again after one
    // Update.
    manager.PutDiamondTrail(trail);
    EXPECT_EQ(manager.GetDiamondTrail(), trail);
    trail->Update();
    EXPECT_EQ(ribbon.duration(), duration);
}

} // namespace
} // namespace gulpo::test
