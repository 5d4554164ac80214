/*
 * The shared state in Core is tested on a bare playfield without a running game: screen measures,
 * pulses, the supply of gizmos and their removal. Objects come from pools through the Add
 * functions and hang on a path, often one made by Playfield::Peg. Since Core is static, each test
 * that needs it builds its own playfield first.
 */
#include <utility>

#include <gtest/gtest.h>

#include "core/utility/object_pool.h"
#include "gameplay/core.h"
#include "gameplay/markers/contraption_end.h"
#include "gameplay/monsters/diamond.h"
#include "platform/storage/date_time.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

TEST(Core, ThePlayfieldIsEightCellsWideOnAnyScreen) {
    const Playfield field({.pixelWidth = 720, .pixelHeight = 1280});
    EXPECT_FLOAT_EQ(Core::gameScale, 1.125f);
    // Eight cells of 40 units.
    EXPECT_FLOAT_EQ(Core::gameWidth, 320);
    EXPECT_FLOAT_EQ(Core::gameLoopWidth, 400);
    EXPECT_EQ(Core::cellsHigh, 20);

    // The offset runs against the climb and contains the scale twice, so this stands for a height
    // of 1000. CalcPulses must follow, as it derives the visible range from the offset.
    Core::offset.y = -1000 * 1.125f * 1.125f;
    Core::CalcPulses(0);
    EXPECT_NEAR(Core::bottomVisibleY, 1000 - Core::gameHalfHeight, 0.01);
}

TEST(Core, TheSteppedPulseRestsAndThenCatchesUp) {
    const Playfield field;
    for (const auto& [pulse, phased] : {std::pair{0.3f, 0.0f}, {0.75f, 0.25f}, {1.2f, 0.5f}, {1.9f, 0.9f}}) {
        // The pulse adds up over calls, so each row has to start from zero.
        Core::pulse_normal = 0;
        // Two units of time make one pulse. The stepped value stays at 0 for 0.3, reaches 0.25 at
        // 0.75, rests at 0.5 for 1.2 and gets to 0.9 at 1.9.
        Core::CalcPulses(2 * pulse);
        EXPECT_NEAR(Core::pulse_phased, phased, 1e-5) << pulse;
    }
}

TEST(Core, DiamondsComeOutOfTheBudgetAndPoolsGrowOnDemand) {
    const Playfield field;
    Path& path = Playfield::Peg();
    // Without a budget no diamond is handed out, so callers have to expect null.
    EXPECT_EQ(Core::AddDiamond(path, 0), nullptr);

    Core::diamondsNeeded = 5;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(Core::AddDiamond(path, 0), nullptr);
    }
    EXPECT_EQ(Core::diamondsNeeded, 1);
    Core::LogObjectAmounts();
    EXPECT_TRUE(field.HasLogged("diamonds: 4"));
}

TEST(Core, AContraptionEndRetiresItsWholeContraptionAndNoOther) {
    Playfield field;
    Path& root = Playfield::Peg();
    Path& nested = Core::AddPathToPath(root, true);
    // Walks the enum by number, so a kind added between these two is tested as well.
    for (auto type = static_cast<int>(GizmoTypes::Block); type <= static_cast<int>(GizmoTypes::ModifierMovePoint);
         ++type) {
        EXPECT_EQ(Core::AddGizmo(nested, static_cast<GizmoTypes>(type))->gizmoType(), static_cast<GizmoTypes>(type));
    }
    ContraptionEnd& end = Core::AddContraptionEnd(root, 100);
    // A saw on a path of its own, outside the contraption, has to survive.
    Core::AddSaw(Playfield::Peg(), 0);
    field.Play(2);
    EXPECT_EQ(field.layers().shadows->children().size(), 10);

    end.SetObsolete();
    field.Play();
    // What remains is the separate path and its saw.
    EXPECT_EQ(Core::activeGizmos.size(), 2);
    EXPECT_EQ(Core::paths->objects().size(), 1);
    EXPECT_EQ(Core::shadows->objects().size(), 1);
    EXPECT_EQ(field.layers().shadows->children().size(), 1);
    EXPECT_TRUE(field.layers().dots->children().empty());
    EXPECT_TRUE(nested.children().empty());
}

TEST(Core, TracksAndMarkersAreNotPlacedAsRiders) {
    const Playfield field;
    Path& path = Playfield::Peg();
    EXPECT_EQ(Core::AddGizmo(path, GizmoTypes::LevelEnd), nullptr);
    EXPECT_EQ(Core::AddGizmo(path, GizmoTypes::Path), nullptr);
    // Just the path itself: the two refused kinds left nothing behind.
    EXPECT_EQ(Core::activeGizmos.size(), 1);
}

TEST(Core, EachWeekdayHasItsLeaderboard) {
    // Two neighbouring days across the weekend, where numberings of the week differ.
    EXPECT_EQ(Core::FindLeaderboardForDate(engine::DateTime(2025, 3, 8)), Leaderboards::Saturday);
    EXPECT_EQ(Core::FindLeaderboardForDate(engine::DateTime(2025, 3, 9)), Leaderboards::Sunday);
}

} // namespace
} // namespace gulpo::test
