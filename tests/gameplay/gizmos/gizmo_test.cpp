/*
 * Pins down how a gizmo turns the global pulse into a value or an angle. The pulse is set by hand
 * or advanced through Core, and the result is compared with the motion curve or rotation rule in
 * force.
 */
#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo.h"
#include "gameplay/monsters/block.h"
#include "gameplay/monsters/diamond.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

TEST(Gizmo, MotionCurves) {
    using enum PathMotionTypes;
    struct Case {
        PathMotionTypes type;
        float pulse;
        float offset;
        float expected;
    };
    const UiHarness engine;
    // The expected number is the fraction of the way from 100 to 200. Offsets add to the pulse and
    // wrap: a loop at 0.5 + 0.25 gives 0.75, one at 1.25 gives 0.25. Beat stays at zero where a
    // sine would be negative.
    for (const Case& c : {Case{None, 7, -0.25f, 0.75f},
                          {Loop, 0.5f, 0.25f, 0.75f},
                          {Loop, 1, 0.25f, 0.25f},
                          {Phased, 0.75f, 0.5f, 0.75f},
                          {Beat, 0.125f, 0, 0.7071f},
                          {Beat, 0.6f, 0, 0},
                          {PingPong, 1, 0, 0.999f},
                          {PingPong, 2, 0, 0},
                          {PingPong, 0, -0.25f, 0.1464f},
                          {ZigZag, 0.25f, 0, 0.0156f}}) {
        Core::pulse_normal = c.pulse;
        Core::CalcPulses(0);
        EXPECT_NEAR(Gizmo::CalcValue(100, 200, 1, c.offset, c.type), 100 + 100 * c.expected, 0.01)
            << static_cast<int>(c.type) << " at " << c.pulse;
    }
}

TEST(Gizmo, RotationRules) {
    using Rule = GizmoRotationTypes;
    const Playfield field;
    Path& circle = *Core::AddPathToBase(false);
    circle.ResetCircle(0, 0, 50);
    Block& block = Core::AddBlock(circle, 0.125f);
    block.SetRotationPhaseOffset(0.1f);
    Core::CalcPulses(2.5f); // a pulse and a quarter, at which the stepped one rests at a half

    // Normal adds 1.25 pulses at speed 0.5 to the start of 0.25, which is 0.875 of a turn or 315
    // degrees. Path takes the circle's direction at offset 0.125 instead, 45 degrees.
    for (const auto& [rule, degrees] : {std::pair{Rule::Fixed, 90.0f},
                                        {Rule::Normal, 315},
                                        {Rule::Phased, 216},
                                        {Rule::Path, 45},
                                        {Rule::Wiggle, 6.816f}}) {
        block.ResetRotation(rule, 0.25f, 0.5f);
        block.UpdateRotation();
        EXPECT_NEAR(block.rotation(), degrees, 0.01) << static_cast<int>(rule);
    }
}

TEST(Gizmo, ADiamondStaysUprightOnTurnedTracks) {
    Playfield field;
    Path& outer = Playfield::Peg();
    outer.ResetRotation(GizmoRotationTypes::Fixed, 15.0f / 360, 0);
    Path& inner = Core::AddPathToPath(outer, false);
    inner.ResetRotation(GizmoRotationTypes::Fixed, 30.0f / 360, 0);
    Core::diamondsNeeded = 1;
    const Diamond& diamond = *Core::AddDiamond(inner, 0);
    field.Play(2);
    // The tracks add up to 15 + 30 = 45 degrees, which the diamond takes back in its own rotation.
    EXPECT_NEAR(diamond.rotation(), -45, 0.01);
    EXPECT_NEAR(diamond.globalRotation(), 0, 0.01);
}

} // namespace
} // namespace gulpo::test
