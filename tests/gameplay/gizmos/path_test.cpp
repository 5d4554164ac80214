/*
 * Exercises a track's geometry, its motion and the dots drawn along it. A shape is set with one of
 * the Reset calls, then either asked directly for positions or played frame by frame, so that
 * modifiers, riders and dots follow from it.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/saw.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

using engine::Vec2;

class PathTest : public testing::Test {
protected:
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
    }

    std::size_t dots() const { return field.layers().dots->children().size(); }

    // 300 across and 100 up, 400 in all, so the bend lies at offset 0.75.
    static constexpr std::array<Vec2, 3> CORNER{{{0, 0}, {300, 0}, {300, 100}}};

    Playfield field;
    Path& path = *Core::AddPathToBase(true);
};

TEST_F(PathTest, EachShapePlacesAnOffset) {
    path.ResetLine(5, 5, 200);
    // Positions leave out the track's own 5, 5: a quarter of 200, counted from the left end at
    // -100, is -50.
    ExpectNear(path.CalcPosition(0.25f), {-50, 0});
    path.ResetCircle(5, 5, 30);
    ExpectNear(path.CalcPosition(0.25f), {0, 30});
    path.ResetWave(5, 5, 200, 20, 2, 0);
    // An eighth of two waves is a quarter wave, the crest of 20.
    ExpectNear(path.CalcPosition(0.125f), {-75, 20});

    path.ResetPolygon(5, 5, CORNER, false);
    ExpectNear(path.CalcPosition(0.875f), {300, 50});
    // An offset past 1 runs on along the last segment: 440 of 400 is 40 beyond its end.
    ExpectNear(path.CalcPosition(1.1f), {300, 140});
    EXPECT_FLOAT_EQ(path.CalcAngle(0.875f), 0);
    EXPECT_FLOAT_EQ(path.GetOffsetOfPoint(1), 0.75f);

    // Two equal points make a segment without length, which must not spoil the position with a
    // division by zero.
    path.ResetPolygon(0, 0, std::array<Vec2, 3>{{{7, 7}, {7, 7}, {7, 20}}}, false);
    ExpectNear(path.CalcPosition(0.0f), {7, 7});
}

TEST_F(PathTest, SplinesAreSampledAtWholeCoordinates) {
    const std::array<Vec2, 3> arch{{{0.5f, 0.5f}, {90.5f, 90.5f}, {180.5f, 0.5f}}};
    path.ResetPolygon(0, 0, arch, true);
    const std::vector<Vec2> expected{{0, 0}, {30, 43}, {60, 77}, {90, 90}, {120, 77}, {150, 43}, {180, 0}};
    EXPECT_EQ(std::vector(path.points().begin(), path.points().end()), expected);

    path.ResetPolygon(0, 0, std::array{100.0f, 0.0f, -100.0f, 0.0f}, std::array{0.0f, 100.0f, 0.0f, -100.0f}, true,
                      true);
    EXPECT_EQ(path.points().front(), path.points().back());
    for (const Vec2& point : path.points()) {
        EXPECT_NEAR(glm::length(point), 99, 3);
    }

    path.ResetPolygon(0, 0, arch, true);
    EXPECT_EQ(path.points().size(), 7) << "the next shape is open again";
}

TEST_F(PathTest, DotsAppearFromTheSecondUpdateAndTravelWithTheRiders) {
    path.ResetLine(0, 100, 200);
    path.ResetMotion(PathMotionTypes::Loop, 0, 0.5f);
    const Saw& saw = Core::AddSaw(path, 0);
    field.Play();
    EXPECT_EQ(dots(), 0);
    field.Play(59);
    EXPECT_EQ(dots(), 5);
    // Sixty frames are one second or half a pulse, and at speed 0.5 that is a quarter of the line.
    ExpectNear(saw.stagePos(), {-50, 100});
    ExpectNear(field.layers().dots->children().front()->position(), saw.stagePos());

    path.ResetLine(0, 100, 30);
    field.Play();
    // Dots are 40 apart, so 200 gives 5, but a track shorter than one gap still gets one.
    EXPECT_EQ(dots(), 1);
}

TEST_F(PathTest, AModifierMovesTheRidersButAddsNoDots) {
    path.ResetCircle(0, 0, 20);
    const Saw& saw = Core::AddSaw(path, 0);
    Core::AddModifierFloat(path, "radius", 100, 200, 0, 0.5f, PathMotionTypes::None);
    Core::AddModifierFloat(path, "colour", 0, 1, 0, 0, PathMotionTypes::None);
    field.Play(2);
    ExpectNear(saw.position(), {150, 0});
    // Three dots fit the first radius, 2 * pi * 20 / 40; the modified radius of 150 would need 23.
    EXPECT_EQ(dots(), 3);
}

TEST_F(PathTest, FollowersSteerToTheFingerAtALimitedSpeed) {
    path.ResetLine(0, 0, 300);
    path.ResetMotion(PathMotionTypes::Follow, 0.5f, 0);
    const Saw& saw = Core::AddSaw(path, 0);
    Playfield::PutFinger({100, -200});
    field.Play(15);
    EXPECT_FLOAT_EQ(path.motionVelocity(), 0.55f);
    field.Play(120);
    EXPECT_NEAR(saw.x(), 100, 15);
}

TEST_F(PathTest, AMovingPointDragsAnotherTrackAlong) {
    path.ResetPolygon(0, 0, CORNER, false);
    Core::AddCircleModifierPoint(path, 300, 500, 10, 2);
    field.Play(2);
    EXPECT_NEAR(glm::distance(path.points()[2], Vec2(300, 500)), 10, 0.01);
    // 300 for the first segment and about 500 for the second, give or take the circle's radius of
    // 10.
    EXPECT_NEAR(path.length(), 800, 11);
}

TEST_F(PathTest, AFingerMeetsAPolygonByCrossingOrNearingIt) {
    path.ResetPolygon(0, 1000, CORNER, false);
    // The answer is the offset at which the touched segment starts, not the point of contact: the
    // stroke crosses at 0.875, but 0.75 comes back.
    EXPECT_EQ(path.CollidesWithPathOnOffset({400, 1050}, {200, 1050}, 5), 0.75f);
    EXPECT_EQ(path.CollidesWithPathOnOffset({100, 1004}, {100, 1020}, 5), 0.0f);
    EXPECT_FALSE(path.CollidesWithPathOnOffset({100, 1006}, {100, 1020}, 5));
    EXPECT_FALSE(path.CollidesWithPathOnOffset({-80, 1000}, {-80, 1000}, 5)) << "at rest, in line with a segment";
}

} // namespace
} // namespace gulpo::test
