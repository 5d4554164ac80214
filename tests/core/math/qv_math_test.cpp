/*
 * Checks the easing curves, intersection tests, wrapping and colour mixing of QVMath against
 * numbers that can be worked out by hand. The functions are called with plain values and nothing
 * is carried from one test to the next. Many of the cases sit exactly on a limit, where a change
 * from < to <= would show.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/math/qv_math.h"

namespace gulpo::test {
namespace {

using engine::Vec2;
using enum EaseMethods;

TEST(QVMath, EachEaseMethodFollowsItsCurve) {
    // One point on each side of the middle, because the InOut curves use a different formula in
    // each half. For InOutQuad that gives 2 * 0.3² = 0.18 and 1 - 2 * 0.2² = 0.92.
    struct Row {
        EaseMethods method;
        float at30Percent;
        float at80Percent;
    };
    // Elastic and Back curves leave the range from 0 to 1 on purpose. The last row is a number
    // without a named method, which must fall back to the straight line.
    const std::vector<Row> rows{
        {easeMethodFixed, 0.00000f, 0.00000f},      {easeMethodLinear, 0.30000f, 0.80000f},
        {easeMethodInQuad, 0.09000f, 0.64000f},     {easeMethodOutQuad, 0.51000f, 0.96000f},
        {easeMethodInOutQuad, 0.18000f, 0.92000f},  {easeMethodInCubic, 0.02700f, 0.51200f},
        {easeMethodOutCubic, 0.65700f, 0.99200f},   {easeMethodInOutCubic, 0.10800f, 0.96800f},
        {easeMethodInQuart, 0.00810f, 0.40960f},    {easeMethodOutQuart, 0.75990f, 0.99840f},
        {easeMethodInOutQuart, 0.06480f, 0.98720f}, {easeMethodInQuint, 0.00243f, 0.32768f},
        {easeMethodOutQuint, 0.83193f, 0.99968f},   {easeMethodInOutQuint, 0.03888f, 0.99488f},
        {easeMethodInSine, 0.10899f, 0.69098f},     {easeMethodOutSine, 0.45399f, 0.95106f},
        {easeMethodInOutSine, 0.20611f, 0.90451f},  {easeMethodInExpo, 0.00781f, 0.25000f},
        {easeMethodOutExpo, 0.87500f, 0.99609f},    {easeMethodInOutExpo, 0.03125f, 0.99219f},
        {easeMethodInCirc, 0.04606f, 0.40000f},     {easeMethodOutCirc, 0.71414f, 0.97980f},
        {easeMethodInOutCirc, 0.10000f, 0.95826f},  {easeMethodInElastic, -0.00391f, -0.12500f},
        {easeMethodOutElastic, 0.87500f, 1.00195f}, {easeMethodInBack, -0.08020f, 0.29420f},
        {easeMethodOutBack, 0.90713f, 1.04645f},    {easeMethodInOutBack, -0.07883f, 1.09256f},
        {easeMethodOutBounce, 0.68062f, 0.94000f},  {static_cast<EaseMethods>(29), 0.3f, 0.8f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.method));
        EXPECT_NEAR(QVMath::Lerp_ease(0, 1, 0.3f, row.method), row.at30Percent, 1e-4);
        // A start other than 0 and a span other than 1 show that the curve is scaled and then
        // shifted: InQuad gives 10 + 2 * 0.64 = 11.28.
        EXPECT_NEAR(QVMath::Lerp_ease(10, 12, 0.8f, row.method), 10 + 2 * row.at80Percent, 1e-4);
    }
}

// The curve is made of parabolas that meet at about 0.364, 0.727 and 0.909. Looking just before
// and just after each joint reveals a jump if a constant in one piece is off.
TEST(QVMath, TheBounceTouchesDownAtEachJoint) {
    for (const float joint : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f, 1.0f}) {
        EXPECT_NEAR(QVMath::EaseOutBounce(joint - 1e-5f), 1, 1e-3);
        EXPECT_NEAR(QVMath::EaseOutBounce(joint + 1e-5f), 1, 1e-3);
    }
}

TEST(QVMath, OnlyTheClampingLerpAndMergeStopAtTheirTarget) {
    EXPECT_EQ(QVMath::Lerp_ease(0, 10, 1.5f, easeMethodLinear), 15);
    EXPECT_EQ(QVMath::Lerp_clamp_ease(0, 10, 1.5f, easeMethodLinear), 10);
    // The step is given without a sign: Merge goes down from 5 to 3 or up from 0 to 1 by itself,
    // and stops at the target if the step is too long.
    EXPECT_EQ(QVMath::Merge(5, 3, 10), 3);
    EXPECT_EQ(QVMath::Merge(5, 3, 0.5f), 4.5f);
    EXPECT_EQ(QVMath::Merge(0, 1, 0.25f), 0.25f);
    EXPECT_EQ(QVMath::Merge(0, 1, 2), 1);
}

TEST(QVMath, TouchingACircleCountsOnlyForSegments) {
    EXPECT_FALSE(QVMath::CirclesIntersect(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(QVMath::CirclesIntersect(0, 0, 1, 1.9f, 0, 1));
    // The nearest corner is (4, 2), which is 3 and 4 away from the centre and so at a distance of
    // exactly 5.
    EXPECT_FALSE(QVMath::RectAndCircleIntersect({0, 0, 4, 2}, {7, 6}, 5));
    EXPECT_TRUE(QVMath::RectAndCircleIntersect({0, 0, 4, 2}, {7, 6}, 5.1f));

    // The nearest point is the end of the segment, not a point on the line drawn through it.
    EXPECT_TRUE(QVMath::LineAndCircleIntersect({0, 0}, {4, 0}, {5, 0}, 1));
    EXPECT_TRUE(QVMath::LineAndCircleIntersect({0, 0}, {4, 0}, {2, 1}, 1));
    EXPECT_FALSE(QVMath::LineAndCircleIntersect({0, 0}, {4, 0}, {5.1f, 0}, 1));
}

// Such a segment has no direction, and projecting onto it would divide by zero, so the distance to
// the point must decide.
TEST(QVMath, ASegmentOfNoLengthIsAPoint) {
    EXPECT_TRUE(QVMath::LineAndCircleIntersect({3, 3}, {3, 3}, {3, 4}, 1));
    EXPECT_FALSE(QVMath::LineAndCircleIntersect({3, 3}, {3, 3}, {3, 5}, 1));
}

TEST(QVMath, SegmentsIntersectWhenTheyCrossOrShareALine) {
    EXPECT_TRUE(QVMath::LinesIntersect({0, 0}, {4, 0}, {1, -1}, {1, 3}));
    EXPECT_TRUE(QVMath::LinesIntersect({0, 0}, {4, 0}, {4, 0}, {4, 3}));
    EXPECT_FALSE(QVMath::LinesIntersect({0, 0}, {4, 0}, {5, -1}, {5, 3}));
    EXPECT_FALSE(QVMath::LinesIntersect({0, 0}, {4, 0}, {1, 1}, {1, 3}));
    EXPECT_FALSE(QVMath::LinesIntersect({0, 0}, {4, 0}, {0, 1}, {4, 1}));
    // On a shared line the answer is true even with a gap, here from 4 to 6, so true does not
    // prove that the segments touch.
    EXPECT_TRUE(QVMath::LinesIntersect({0, 0}, {4, 0}, {6, 0}, {8, 0}));
}

TEST(QVMath, FindsTheCircleThroughThreePoints) {
    EXPECT_EQ(QVMath::CalcCircleCenter({7, 3}, {5, 7}, {-2, 0}), Vec2(2, 3));
    // Points in a row lie on no circle. The result is then the origin, which a caller can't tell
    // from a real centre there.
    EXPECT_EQ(QVMath::CalcCircleCenter({1, 1}, {2, 2}, {5, 5}), Vec2(0, 0));
}

TEST(QVMath, WrapsNegativeNumbersAndLargeRanges) {
    EXPECT_EQ(QVMath::NormaliseDegrees(-90), 270);
    // Full turns give 0, not 360, so the upper end is outside the range.
    EXPECT_EQ(QVMath::NormaliseDegrees(720), 0);
    // The % of C++ would leave -1 here.
    EXPECT_EQ(QVMath::Wrap(-1, 5), 4);
    EXPECT_EQ(QVMath::Wrap(-1, 100000), 99999);
    EXPECT_EQ(QVMath::Wrap(-1.0f, 4.0f), 3);
}

TEST(QVMath, MixesColoursNoFurtherThanTheirEnds) {
    EXPECT_EQ(QVMath::MixColors(0xFF0000, 0x0000FF, 0.25f), engine::Color(0.75f, 0, 0.25f, 1));
    // A ratio beyond 1 stops at the second colour. The hex values hold no alpha, and the result is
    // opaque.
    EXPECT_EQ(QVMath::MixColors(0xFF0000, 0x0000FF, 2), engine::Color(0, 0, 1, 1));
}

} // namespace
} // namespace gulpo::test
