/*
 * Plays a daily run in the game harness and, after each of the first two level lines, compares the
 * live manager's picks with those of a fresh manager seeded to match.
 */
#include <gtest/gtest.h>

#include "contraptions/contraptions_manager.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/gizmos/path.h"
#include "support/game_harness.h"
#include "support/ui_harness.h"

namespace gulpo::test {
namespace {

// Everybody's picks agree again from each level line on, whatever happened below it.
TEST(DailyLevels, EachLevelLineStartsTheChoicesFromTheDaySeedAndTheNextLine) {
    GameHarness harness(ReturningPlayer());
    harness.WaitForMenu();
    Game& game = harness.page().game();
    Core::currentDailyChallange = DailyChallangeMananger::instance().GetTodaysChallengeData();
    const int seed = Core::currentDailyChallange->GetSeed();
    Core::activeSeed = seed;
    game.StartNewGame(GameModes::Daily);

    Core::touched = true;
    Core::touchPosScreen = {0, 0};
    for (int passed = 1; passed <= 2; ++passed) {
        for (int frame = 0; UiHarness::TimesPlayed("Level_Marker_Hit") < passed; ++frame) {
            // The frame count starts anew for each line and stops a run that never gets there.
            ASSERT_LT(frame, 6000) << "line " << passed;
            for (Path* path : Core::paths->objects()) {
                path->SetObsolete(); // nothing bites
            }
            game.Update(Core::time);
        }

        // The run starts below line 1, so now line passed + 1 is ahead.
        ContraptionsManager expected;
        expected.Init();
        expected.ResetForNewGame(240, seed, GameModes::Daily);
        expected.ResetContraptionRandom(seed + passed + 1);
        for (int pick = 0; pick < 5; ++pick) {
            // These picks also use up draws of the live manager, which the next line has to make
            // good by reseeding it.
            EXPECT_EQ(ContraptionsManager::instance().GetRandomContraption(1000), expected.GetRandomContraption(1000))
                << "after line " << passed << ", pick " << pick;
        }
    }
}

} // namespace
} // namespace gulpo::test
