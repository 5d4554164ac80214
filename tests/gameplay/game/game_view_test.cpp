/*
 * Compares the speed for a score with a table at three screen heights, then checks how a fixed
 * challenge speed replaces the upper part of the curve.
 */
#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/game/game_view.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

TEST(GameView, TheSpeedRisesWithTheScoreAndWithTheScreensHeight) {
    const HeadlessEngine engine;
    GameView view;
    for (const auto& [cellsHigh, factor] : {std::pair{12, 0.77f}, {17, 0.83f}, {20, 0.85f}}) {
        Core::cellsHigh = cellsHigh;
        view.Reset();
        for (const auto& [score, speed] :
             {std::pair{0, 150.0f}, {75, 250}, {999, 350}, {1500, 400}, {2500, 475}, {9000, 500}}) {
            EXPECT_NEAR(view.SpeedAt(score), speed * factor, 0.01) << score;
        }
    }

    // The last loop pass left 20 cells and its factor 0.85 in force; score 0 still starts at 150.
    view.SetChallengeSpeed(300);
    EXPECT_NEAR(view.SpeedAt(0), 150 * 0.85, 0.01);
    EXPECT_NEAR(view.SpeedAt(20), 300 * 0.85, 0.01);
    EXPECT_NEAR(view.SpeedAt(2500), 300 * 0.85, 0.01);
}

} // namespace
} // namespace gulpo::test
