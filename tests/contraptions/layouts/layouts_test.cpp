/*
 * Runs layouts from fixed seeds and checks how many random samples they take, which monsters they
 * leave, and where their gizmos stand. Build creates one layout by its id and sums it up as a
 * string; the table tests compare those strings, and later tests read the gizmos it left behind.
 * Layouts, tests and fixture share state in Core's static members: the difficulty, the diamonds
 * still needed and the list of active gizmos. These are therefore set afresh before a layout is
 * built, and a test reads its results before the next build.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "contraptions/layouts/builder.h"
#include "gameplay/gizmos/path.h"
#include "support/contraptions_fixture.h"

namespace gulpo::test {
namespace {

using engine::Vec2;

// Finds the count by replay: a fresh stream from the same seed runs until it gives the sample that
// comes next. After two draws the next is the third sample, so the reference passes two others
// first and the result is 2. The seed must be the one the stream began with, or the search may go
// on for a very long time. The stream comes by value, so looking ahead does not advance the
// caller's.
int SamplesTaken(QVSeededRandom stream, int seed) {
    const int next = stream.Int();
    QVSeededRandom reference(seed);
    int taken = 0;
    while (reference.Int() != next) {
        ++taken;
    }
    return taken;
}

// For use inside Pointwise, which hands over a pair of actual and expected position. The limit is
// on the straight distance, so small errors in x and y add up.
MATCHER(IsNear, "") {
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 0.1f;
}

class LayoutsTest : public ContraptionsFixture {
protected:
    /// Builds a layout alone around the origin, and says what it took and made: "2 draws, 3 Block, 1 Saw".
    std::string Build(int id, float difficulty, int budget, int seed = 42) {
        // The count below covers all active gizmos, so leftovers of an earlier build in the same
        // test would be added to this one.
        Core::RemoveAllGizmos();
        Core::difficulty = difficulty;
        // Building a layout can lower this number, as the check after layout 71 shows, so it has
        // to be set again for each build.
        Core::diamondsNeeded = budget;
        // Two streams with one seed: draws for the layout itself and draws from the choice stream
        // are counted apart, and the seed lets SamplesTaken replay both.
        QVSeededRandom layoutStream(seed);
        QVSeededRandom choiceStream(seed);
        layouts::Builder builder(0, layoutStream, choiceStream);
        manager().FindContraption(id)->createMethod(builder);
        // Layout 1009 is the one that takes a sample from the choice stream. A draw moved there by
        // mistake from the layout stream fails here, for whichever layout it happens.
        EXPECT_EQ(SamplesTaken(choiceStream, seed), id == 1009 ? 1 : 0) << id;

        // Ordered by the enum's values, not by when a gizmo was placed, so the expected strings
        // must list the kinds in that order, Block before Saw before Blade.
        std::map<GizmoTypes, int> counts;
        for (const Gizmo* gizmo : Core::activeGizmos) {
            // Tracks and markers are left out of the summary. Diamonds do pass as monsters here,
            // which is why they appear in the expected strings.
            if (IsMonster(gizmo->gizmoType())) {
                ++counts[gizmo->gizmoType()];
            }
        }
        std::string outcome = fmt::format("{} draws", SamplesTaken(layoutStream, seed));
        for (const auto& [kind, count] : counts) {
            outcome += fmt::format(", {} {}", count, NameOf(kind));
        }
        return outcome;
    }
};

/// At difficulty 0.6 with a budget of 3. One draw more or less would change the rest of every seeded run.
const std::map<int, std::string> OUTCOMES{
    {0, "1 draws, 3 Block"},
    {1, "2 draws, 3 Saw"},
    {2, "2 draws, 1 Saw, 2 Blade"},
    {3, "2 draws, 3 Block, 3 Saw"},
    {4, "3 draws, 3 Saw, 1 Diamond"},
    {5, "0 draws, 2 Follower"},
    {6, "2 draws, 4 Dropper"},
    {7, "1 draws, 3 Saw, 1 Follower"},
    {8, "4 draws, 6 Saw"},
    {10, "2 draws, 5 Blade, 1 Diamond"},
    {11, "1 draws, 4 Blade"},
    {12, "2 draws, 4 Blade"},
    {13, "2 draws, 3 Block"},
    {14, "3 draws, 2 Blade"},
    {15, "0 draws, 1 Block, 2 Saw"},
    {16, "2 draws, 4 Saw, 2 Dropper, 1 Diamond"},
    {17, "2 draws, 3 Diamond"},
    {18, "4 draws, 5 Saw, 1 Blowfish, 1 Diamond"},
    {19, "2 draws, 8 Saw"},
    {20, "2 draws, 2 Block"},
    {21, "3 draws, 6 Saw, 2 Blade"},
    {22, "1 draws, 4 Block"},
    {23, "8 draws, 2 Blade"},
    {24, "2 draws, 3 Blowfish"},
    {25, "3 draws, 4 Blowfish"},
    {26, "3 draws, 4 Block, 1 Blowfish"},
    {27, "1 draws, 5 Saw, 1 Blowfish"},
    {28, "4 draws, 3 Blowfish"},
    {29, "9 draws, 3 Blowfish"},
    {30, "3 draws, 4 Block"},
    {31, "0 draws, 2 Block, 2 Saw, 1 Diamond"},
    {32, "2 draws, 4 Saw, 1 Diamond"},
    {33, "2 draws, 4 Saw, 1 Diamond"},
    {34, "3 draws, 5 Block, 3 Saw, 1 Diamond"},
    {35, "2 draws, 8 Dropper, 1 Diamond"},
    {36, "0 draws, 10 Blade"},
    {37, "5 draws, 4 Blade"},
    {38, "8 draws, 4 Blade"},
    {39, "4 draws, 5 Blade, 1 Diamond"},
    {40, "1 draws, 3 Block"},
    {41, "0 draws, 3 Block, 2 Saw"},
    {42, "5 draws, 4 Block, 4 Saw"},
    {43, "6 draws, 8 Saw"},
    {44, "2 draws, 8 Block"},
    {45, "4 draws, 8 Block, 2 Diamond"},
    {46, "3 draws, 3 Saw, 1 Diamond"},
    {47, "0 draws, 2 Saw, 1 Stretch"},
    {48, "2 draws, 2 Stretch, 1 Diamond"},
    {49, "4 draws, 2 Stretch, 1 Diamond"},
    {50, "2 draws, 3 Saw, 1 Stretch"},
    {51, "3 draws, 5 Block"},
    {52, "1 draws, 6 Block, 6 Saw, 2 Diamond"},
    {53, "6 draws, 2 Block, 1 Stretch"},
    {54, "4 draws, 10 Block"},
    {55, "0 draws, 8 Block, 24 Blade, 3 Diamond"},
    {56, "1 draws, 4 Block"},
    {57, "3 draws, 5 Block, 5 Saw"},
    {58, "3 draws, 2 Stretch"},
    {60, "4 draws, 10 Block, 2 Blade"},
    {61, "5 draws, 2 Blowfish"},
    {62, "3 draws, 10 Block, 5 Saw"},
    {64, "2 draws, 2 Block"},
    {65, "8 draws, 12 Blade"},
    {66, "2 draws, 3 Blade"},
    {68, "1 draws, 6 Blade, 1 Diamond"},
    {69, "5 draws, 8 Blade, 1 Diamond"},
    {70, "2 draws, 3 Block, 3 Dropper"},
    {71, "1 draws, 13 Saw, 2 Diamond"},
    {72, "2 draws, 4 Blowfish"},
    {73, "1 draws, 1 Blowfish"},
    {74, "1 draws, 12 Block"},
    {75, "1 draws, 8 Block"},
    {76, "1 draws, 9 Block, 1 Diamond"},
    {77, "1 draws, 6 Block, 6 Saw"},
    {78, "3 draws, 5 Dropper"},
    {79, "2 draws, 2 Block, 2 Saw, 2 Dropper"},
    {80, "4 draws, 6 Block, 1 Follower"},
    {81, "7 draws, 4 Blade, 2 Diamond"},
    {82, "3 draws, 3 Block, 2 Blowfish, 1 Diamond"},
    {83, "1 draws, 4 Dropper, 3 Diamond"},
    {1000, "1 draws, 7 Dropper"},
    {1001, "1 draws, 2 Block"},
    {1002, "1 draws, 3 Block"},
    {1003, "0 draws, 6 Block"},
    {1004, "1 draws, 1 Block"},
    {1005, "2 draws, 2 Block"},
    {1006, "1 draws, 1 Block"},
    {1007, "2 draws, 3 Block, 1 Diamond"},
    {1010, "2 draws, 2 Dropper"},
    {1011, "2 draws, 3 Blowfish"},
    {1013, "4 draws, 14 Block, 22 Saw, 1 Diamond"},
    {1015, "2 draws, 3 Stretch, 1 Diamond"},
    {1016, "1 draws, 8 Block"},
    {1020, "4 draws, 5 Block"},
    {1021, "1 draws, 6 Block, 2 Saw"},
};

// Layouts whose monsters themselves hang on the draws, such as 9 and 1022, are not in the table
// but in the variants test below.
TEST_F(LayoutsTest, EachTakesItsDrawsAndPlacesItsMonsters) {
    for (const auto& [id, outcome] : OUTCOMES) {
        EXPECT_EQ(Build(id, 0.6f, 3), outcome) << id;
    }
}

// Rows for one layout sit close on both sides of a limit, to catch a changed number or a swapped
// comparison. Layout 5 has one Follower at 0.39 and two at 0.4, so 0.4 itself belongs to the
// harder side; layout 24 still has one Blowfish at 0.1 and gets three at 0.11, so there the limit
// belongs to the easier side.
TEST_F(LayoutsTest, DifficultyAndBudgetChangeThemAtTheirThresholds) {
    const std::vector<std::tuple<int, float, int, std::string>> rows{
        {3, 0.2f, 0, "2 draws, 3 Block, 1 Saw"},
        {3, 0.2f, 1, "2 draws, 3 Block, 1 Saw, 1 Diamond"},
        {3, 0.25f, 1, "2 draws, 3 Block, 2 Saw"},
        {3, 0.5f, 1, "2 draws, 3 Block, 3 Saw"},
        {5, 0.39f, 0, "0 draws, 1 Follower"},
        {5, 0.4f, 0, "0 draws, 2 Follower"},
        {17, 0.05f, 3, "2 draws, 1 Saw"},
        {17, 0.2f, 0, "2 draws, 2 Saw"},
        {17, 0.5f, 2, "2 draws, 1 Saw, 2 Diamond"},
        {18, 0.5f, 1, "3 draws, 5 Saw, 1 Diamond"},
        {24, 0.1f, 0, "1 draws, 1 Blowfish"},
        {24, 0.11f, 0, "2 draws, 3 Blowfish"},
        {35, 0.25f, 0, "2 draws, 7 Dropper"},
        {39, 0.2f, 0, "4 draws, 5 Blade"},
        {39, 0.75f, 0, "4 draws, 1 Saw, 5 Blade"},
        {39, 0.8f, 0, "5 draws, 5 Blade, 1 Blowfish"},
        {39, 0.8f, 1, "4 draws, 5 Blade, 1 Diamond"},
        {41, 0.8f, 0, "0 draws, 3 Block, 2 Saw"},
        {41, 0.81f, 0, "2 draws, 3 Block, 2 Saw"},
        {42, 0.75f, 0, "5 draws, 4 Block, 4 Saw"},
        {42, 0.8f, 0, "9 draws, 8 Block, 4 Saw"},
        {45, 0.6f, 0, "4 draws, 8 Block"},
        {47, 0.4f, 0, "0 draws, 1 Stretch"},
        {64, 0.49f, 0, "1 draws, 1 Block"},
        {64, 0.5f, 0, "2 draws, 2 Block"},
        {67, 0, 3, "6 draws, 12 Block, 6 Saw, 3 Diamond"},
        {71, 0.6f, 0, "1 draws, 13 Saw, 2 Diamond"},
        {73, 0.75f, 0, "2 draws, 2 Blowfish"},
    };
    for (const auto& [id, difficulty, budget, outcome] : rows) {
        EXPECT_EQ(Build(id, difficulty, budget), outcome) << id << " at " << difficulty;
    }

    // Layout 71 places two diamonds even with a budget of 0, but still brings a need of 3 down to
    // 0.
    Build(71, 0.6f, 3);
    EXPECT_EQ(Core::diamondsNeeded, 0);
}

// The sets must be equal, so a variant that never turns up fails just as an unexpected one does.
// Layout 59, for instance, has three Blocks or three Saws, but no mix of them.
TEST_F(LayoutsTest, ThoseThatDrawTheirMonstersShowEveryVariantAndNoOther) {
    const std::map<int, std::set<std::string>> variants{
        {9,
         {"12 draws, 4 Block", "12 draws, 3 Block, 1 Saw", "12 draws, 2 Block, 2 Saw", "12 draws, 1 Block, 3 Saw",
          "12 draws, 4 Saw"}},
        {59, {"3 draws, 3 Block", "3 draws, 3 Saw"}},
        {63, {"2 draws, 9 Block", "3 draws, 9 Block"}},
        {1009, {"2 draws, 1 Stretch", "2 draws, 2 Stretch"}},
        {1014, {"2 draws, 2 Blowfish", "3 draws, 2 Blowfish", "3 draws, 1 Dropper, 2 Blowfish"}},
        {1017,
         {"12 draws, 4 Saw", "12 draws, 3 Saw, 1 Dropper", "12 draws, 2 Saw, 2 Dropper", "12 draws, 1 Saw, 3 Dropper",
          "12 draws, 4 Dropper"}},
        {1018, {"3 draws, 1 Block", "3 draws, 1 Saw"}},
        {1019, {"7 draws, 1 Blade, 1 Diamond", "10 draws, 2 Blade"}},
        {1022,
         {"3 draws, 1 Saw", "3 draws, 2 Saw", "3 draws, 1 Block", "3 draws, 2 Block", "2 draws, 1 Dropper",
          "5 draws, 1 Blade", "3 draws, 1 Blowfish", "1 draws, 1 Follower"}},
    };
    for (const auto& [id, expected] : variants) {
        std::set<std::string> seen;
        // The seeds are fixed, so the result is the same on every run. A new variant that is rare
        // may need more than these 150 builds to show itself.
        for (int seed = 0; seed < 150; ++seed) {
            seen.insert(Build(id, 0.6f, 3, seed * 7919));
        }
        EXPECT_EQ(seen, expected) << id;
    }
}

// Seed 42 gives 0.668, 0.141, 0.126, 0.523, ...: every mix-up of two draws changes an offset or a sign.
TEST_F(LayoutsTest, DrawsAreTakenFromLeftToRight) {
    // The first draw, 0.668, must become the offset; with the two draws swapped it would be 0.141.
    Build(4, 0, 0); // Loop(offset, direction)
    const auto& ring = dynamic_cast<const Path&>(*Core::activeGizmos.at(1));
    EXPECT_NEAR(ring.motionOffset(), 0.668f, 1e-3);
    EXPECT_EQ(ring.motionVelocity(), -0.75f);

    Build(13, 0, 0); // Spin(offset, direction)
    // Called for its effect on the gizmos, not for the list it returns: the rotation is read once
    // they have been brought to pulse 1.
    PositionsAt(1);
    // The offset less three quarters of a turn: (0.6681 - 0.75) * 360 is about -29.5 degrees. A
    // wrong direction would add the 0.75 instead.
    EXPECT_NEAR(Core::activeGizmos.front()->rotation(), (0.6681f - 0.75f) * 360, 0.1);
}

TEST_F(LayoutsTest, NestedTracksPutTheirRidersInPlace) {
    Build(56, 0.5f, 0); // the gap is the first place
    // Pointwise also compares length and order, so a missing rider or two that changed places fail
    // as well.
    EXPECT_THAT(PositionsAt(0),
                testing::Pointwise(IsNear(), std::vector<Vec2>{{-66.7f, 0}, {0, 0}, {66.4f, 0}, {133.3f, 0}}));

    Build(1004, 0.5f, 0); // hangs straight down when the pulse cancels its phase
    // The pulse is minus the first draw of seed 42, which leaves a phase of zero.
    EXPECT_THAT(PositionsAt(-0.66811f), testing::Pointwise(IsNear(), std::vector<Vec2>{{0, -98}}));

    Build(31, 0.3f, 1); // a quarter turn, the two wheels in opposite directions
    // One pair stands upright around (-50, 0) and the other lies flat around (49, 0), both 110
    // from their centre.
    EXPECT_THAT(PositionsAt(1 / 3.0f),
                testing::Pointwise(IsNear(), std::vector<Vec2>{{-50, -110}, {-50, 110}, {-61, 0}, {159, 0}, {0, 0}}));
}

// Takes each contraption at both ends of its own difficulty range, and creates it through the
// manager instead of calling its createMethod directly.
TEST_F(LayoutsTest, AllStayNearTheirRoomAndRetireWithTheirEndMarker) {
    for (const Contraption& contraption : manager().contraptions()) {
        for (const float difficulty : {contraption.minDifficulty, contraption.maxDifficulty}) {
            SCOPED_TRACE(fmt::format("{} at {}", contraption.contraptionId, difficulty));
            Core::RemoveAllGizmos();
            Core::difficulty = difficulty;
            Core::diamondsNeeded = 3;
            // Starting half a height below zero puts the middle of the contraption at y = 0, so
            // that one absolute value can check both its top and its bottom.
            manager().ResetForNewGame(-contraption.height / 2, 5, GameModes::Challenge);
            manager().CreateContraption(contraption.contraptionId);

            for (const float pulse : {0.0f, 0.7f, 1.9f}) {
                for (const Vec2& position : PositionsAt(pulse)) {
                    // Moving gizmos may swing out of the room, but by no more than two cells.
                    EXPECT_LT(std::abs(position.y), contraption.height / 2 + 2 * Core::cellHeight);
                }
            }

            // The end marker is the last gizmo in the list. Making it obsolete has to take the
            // others along, since nothing else is marked here.
            Core::activeGizmos.back()->SetObsolete();
            Core::RemoveObsoleteGizmos();
            // From 0.4 on layout 5 has its second Follower, and two gizmos then outlast the
            // marker. This limit must move together with the one in the threshold rows above.
            const bool leavesItsPartner = contraption.contraptionId == 5 && difficulty >= 0.4f;
            EXPECT_EQ(Core::activeGizmos.size(), leavesItsPartner ? 2u : 0u);
        }
    }
}

// Four points over 360 degrees lie 90 apart, around (5, 1) at radius 10. Were the end included, a
// full circle would have two gizmos on its starting point.
TEST(CreateArc, LeavesOutItsEndAngle) {
    EXPECT_THAT(layouts::CreateArc(5, 1, 0, 360, 10, 4),
                testing::Pointwise(IsNear(), std::vector<Vec2>{{15, 1}, {5, 11}, {-5, 1}, {5, -9}}));
}

} // namespace
} // namespace gulpo::test
