/*
 * Tests how contraptions are registered, picked and built. A pick depends on the room offered, the
 * difficulty in Core, the game mode and the seed given to ResetForNewGame, so the tests set the
 * difficulty where it matters and reset the manager before they pick. Building puts gizmos into
 * the shared Core list, and tests that build more than one run empty it first. The choices and the
 * layouts draw from separate random streams, which the last test tells apart.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "contraptions/contraptions_manager.h"
#include "platform/runtime/error.h"
#include "support/contraptions_fixture.h"

namespace gulpo::test {
namespace {

constexpr float ANY_HEIGHT = 1000;

class ContraptionsManagerTest : public ContraptionsFixture {
protected:
    static std::vector<int> Pick(int count, float maxHeight = ANY_HEIGHT) {
        std::vector<int> ids(count);
        for (int& id : ids) {
            id = manager().GetRandomContraption(maxHeight);
        }
        return ids;
    }

    // Finds what can be picked by drawing 2000 times. With 84 places, a layout that fits has at
    // least a 1 in 84 chance each time, so missing one is next to impossible, and the fixed seed
    // makes the result repeatable.
    static std::set<int> Pickable(GameModes mode, float difficulty, float maxHeight) {
        Core::difficulty = difficulty;
        manager().ResetForNewGame(0, 1, mode);
        const std::vector<int> ids = Pick(2000, maxHeight);
        return {ids.begin(), ids.end()};
    }
};

TEST_F(ContraptionsManagerTest, RegistersEachIdOnceAndInOrder) {
    EXPECT_EQ(manager().ContraptionCount(), 106);
    EXPECT_TRUE(std::ranges::is_sorted(manager().contraptions(), {}, &Contraption::contraptionId));
    EXPECT_THROW(manager().AddContraption(83, {}), engine::Error);
}

TEST_F(ContraptionsManagerTest, PicksTheFirstThatFitsFromADrawnPlaceInTheShuffledList) {
    constexpr int SEED = 2025305;
    std::vector<int> order(84);
    std::iota(order.begin(), order.end(), 0);
    // Two streams start from the same seed, one for the shuffle and one for the choices, so
    // shuffling uses up none of the choice draws.
    QVSeededRandom layoutStream(SEED);
    ListExtensions::Shuffle(order, layoutStream);

    Core::difficulty = 0.3f;
    manager().ResetForNewGame(240, SEED, GameModes::Daily);
    QVSeededRandom choiceStream(SEED);
    for (int pick = 0; pick < 100; ++pick) {
        // A pick that finds nothing still takes its draw.
        EXPECT_EQ(manager().GetRandomContraption(79.9f), ContraptionsManager::NONE);
        choiceStream.Int();

        int place = choiceStream.Int(84);
        // Walks on from the drawn place and wraps at the end: if places 82 and 83 do not fit, 0 is
        // tried next.
        while (!manager().FindContraption(order[place])->Fits(200, 0.3f)) {
            place = (place + 1) % 84;
        }
        EXPECT_EQ(manager().GetRandomContraption(200), order[place]);
    }
}

TEST_F(ContraptionsManagerTest, HeightsAndBandsIncludeTheirEndsAndOnlyChallengesGetTheirOwnLayouts) {
    using testing::ElementsAre;
    EXPECT_THAT(Pickable(GameModes::Normal, 0.1f, 80), ElementsAre(0, 2, 5, 20, 40));
    EXPECT_THAT(Pickable(GameModes::Daily, 0.9f, 80), ElementsAre(0, 2, 5, 6, 20, 56));
    // 2 and 20 are still there at 0.9 and gone just above it, so a band includes its upper end.
    // The height 80 is included too, as nothing fits in 79.9 in the test above.
    EXPECT_THAT(Pickable(GameModes::Normal, 0.90001f, 80), ElementsAre(0, 5, 6, 56));
    EXPECT_THAT(Pickable(GameModes::Challenge, 1, 80), ElementsAre(0, 5, 6, 56, 1000, 1010, 1018, 1021));
}

TEST_F(ContraptionsManagerTest, BuildsAroundTheMiddleOfItsRoomAndEndsWithAMarker) {
    manager().ResetForNewGame(240, 1, GameModes::Normal);
    manager().CreateContraption(84);
    manager().CreateContraption(1008);
    EXPECT_TRUE(Core::activeGizmos.empty());

    manager().AddSpacing(60);
    manager().CreateContraption(1);
    // 240 at the start plus 60 of spacing is 300, and contraption 1 takes 180 more. Its middle is
    // 390 and its end marker is at 480; the two ids that built nothing took no room.
    EXPECT_EQ(manager().currentY(), 480);
    EXPECT_EQ(Core::activeGizmos.front()->y(), 390);
    EXPECT_EQ(Core::activeGizmos.back()->gizmoType(), GizmoTypes::ContraptionEnd);
    EXPECT_EQ(Core::activeGizmos.back()->y(), 480);
}

TEST_F(ContraptionsManagerTest, ASeedRepeatsItsRun) {
    Core::difficulty = 0.7f;
    const auto run = [this](int seed) {
        Core::RemoveAllGizmos();
        manager().ResetForNewGame(240, seed, GameModes::Normal);
        for (const int id : Pick(15)) {
            manager().CreateContraption(id);
        }
        return PositionsAt(1.3f);
    };
    const std::vector<engine::Vec2> first = run(7);
    // Seed 8 runs between the two runs of 7, so the repeat also shows that nothing carries over
    // from another run.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

TEST_F(ContraptionsManagerTest, ReseedingRestartsTheChoicesAndLeavesTheLayoutsAlone) {
    const auto build = [this](bool reseed) {
        Core::RemoveAllGizmos();
        manager().ResetForNewGame(240, 7, GameModes::Daily);
        manager().CreateContraption(9);
        const std::vector<int> picks = Pick(10);
        if (reseed) {
            manager().ResetContraptionRandom(7);
        }
        // The second ten picks match the first ten only if the choices were reseeded. The last
        // build must come out the same either way.
        EXPECT_EQ(Pick(10) == picks, reseed);
        manager().CreateContraption(9);
        return PositionsAt(0);
    };
    const std::vector<engine::Vec2> plain = build(false);
    EXPECT_EQ(build(true), plain);
}

} // namespace
} // namespace gulpo::test
