/*
 * Draws lines with a pen of width 10 and checks the quads it makes, by total area, count, corner
 * or colour. The fixture's drawing helper resets the pen, sets the line style and runs through the
 * points, and the tests then read the quads back. Caps appear at a flush and the closing corner at
 * a loop, so a test that wants them makes that call itself. The last test checks the line and
 * angle helpers on their own.
 */
#include <algorithm>
#include <numbers>

#include <gmock/gmock.h>

#include "platform/runtime/error.h"
#include "support/ui_harness.h"
#include "ui/drawing/f_drawing_sprite.h"
#include "ui/drawing/vector_utils.h"

namespace gulpo::test {
namespace {

using engine::Vec2;
using Cap = FTDrawingCapStyle;
using Joint = FTDrawingJointStyle;

constexpr float PI = std::numbers::pi_v<float>;

class FDrawingSpriteTest : public testing::Test, public UiHarness {
protected:
    // The first point is sent twice, as a move and as a line of no length, so the pen has to drop
    // the second one.
    void Draw(const std::vector<Vec2>& points, Joint joint = Joint::BEVEL, Cap cap = Cap::NONE, float alpha = 1) {
        pen.Reset();
        pen.SetLineColor({1, 1, 1, alpha}, 10, joint, cap);
        pen.MoveTo(points.front());
        for (const Vec2& point : points) {
            pen.LineTo(point);
        }
    }

    /// Gaps make it too small and overlaps too big.
    float InkedArea() const {
        // Each quad is split along its diagonal into two triangles. The absolute values make the
        // winding irrelevant, and an area covered twice counts twice.
        float area = 0;
        for (const FDrawingQuad& quad : pen.quads()) {
            const Vec2 diagonal = quad.brVertice - quad.tlVertice;
            area += std::abs(VectorUtils::Cross(quad.blVertice - quad.tlVertice, diagonal)) / 2;
            area += std::abs(VectorUtils::Cross(quad.trVertice - quad.tlVertice, diagonal)) / 2;
        }
        return area;
    }

    FDrawingSprite pen;
};

TEST_F(FDrawingSpriteTest, EachCapAddsItsShapeAtBothEnds) {
    struct Case {
        Cap cap;
        float alpha;
        std::size_t quads;
        float area;
    };
    // A round cap is half a disc of radius 5, so 12.5 * PI, and a square one is 5 * 10 = 50. The
    // arrow has two rows because transparency changes its build: one quad of 100 when opaque,
    // three quads of 50 in total at alpha 0.5.
    const std::vector<Case> cases{{Cap::NONE, 1, 0, 0},      {Cap::ROUND, 1, 4, 12.5f * PI}, {Cap::SQUARE, 1, 1, 50},
                                  {Cap::TRIANGLE, 1, 1, 25}, {Cap::ARROW, 1, 1, 100},        {Cap::ARROW, 0.5f, 3, 50}};
    for (const auto& [cap, alpha, quads, area] : cases) {
        Draw({{0, 0}, {100, 0}}, Joint::BEVEL, cap, alpha);
        pen.Flush();
        ASSERT_EQ(pen.quads().size(), 1 + 2 * quads);
        EXPECT_NEAR(InkedArea(), 1000 + 2 * area, 2.5);

        const auto reaches = [this](Vec2 tip) {
            return std::ranges::any_of(pen.quads(), [tip](const FDrawingQuad& quad) {
                return std::abs(quad.tlVertice.x - tip.x) < 0.01 || std::abs(quad.brVertice.x - tip.x) < 0.01;
            });
        };
        // Caps stretch the line from 0..100 to -5..105. Only x is compared, and both ends must
        // reach.
        EXPECT_EQ(reaches({-5, 0}) && reaches({105, 0}), cap != Cap::NONE);
    }
}

TEST_F(FDrawingSpriteTest, EachJointFillsACornerWithoutGapOrOverlap) {
    // The outer square of a corner is 5 * 5 = 25: a miter fills it, a bevel takes half and a round
    // joint a quarter disc.
    const std::vector<std::pair<Joint, float>> cornerAreas{
        {Joint::MITER, 25}, {Joint::ROUND, 6.25f * PI}, {Joint::BEVEL, 12.5f}};
    for (const auto& [joint, cornerArea] : cornerAreas) {
        for (const float turn : {-100.0f, 100.0f}) {
            Draw({{0, 0}, {100, 0}, {100, turn}, {0, turn}}, joint, Cap::ROUND);
            pen.Loop();
            // With miters the ring measures 110 * 110 - 90 * 90 = 4000, and without its four outer
            // corners 3900. Round caps on the closed line would add about 79 and break the
            // tolerance.
            EXPECT_NEAR(InkedArea(), 3900 + 4 * cornerArea, 2.5);
        }
        // Going straight on and turning right back both need no joint, so three segments give
        // three quads.
        Draw({{0, 0}, {50, 0}, {100, 0}, {20, 0}}, joint);
        EXPECT_EQ(pen.quads().size(), 3u);
    }
}

TEST_F(FDrawingSpriteTest, EveryBorderIsCutOnTheInsideOfATurnAndWrapsTheOutside) {
    for (int border = 0; border < 3; ++border) {
        // Pushed once for both rounds, since the reset inside Draw keeps the borders.
        pen.PushBorder(5, engine::BLACK, true);
    }
    for (const float turn : {-100.0f, 100.0f}) {
        Draw({{0, 0}, {100, 0}, {100, turn}});
        // The full width is 10 + 2 * 3 * 5 = 40. The two arms lose the 20 * 20 they share inside
        // the turn and gain a bevel of half that outside, so 8000 - 400 + 200 = 7800.
        EXPECT_NEAR(InkedArea(), 2 * 100 * 40 - 20 * 20 / 2.0, 0.1);
    }
    EXPECT_EQ(pen.quads().front().blColor, engine::WHITE);
    EXPECT_EQ(pen.quads().front().tlColor, engine::BLACK);
}

TEST_F(FDrawingSpriteTest, BordersRefuseOtherCapsAndJoints) {
    using testing::ThrowsMessage;
    pen.PushBorder(1, engine::BLACK, false);
    // The joint is refused while drawing, but the cap below only at the flush. Both messages are
    // compared in full, so their wording must match the sprite's exactly.
    const auto drawMiter = [this] { Draw({{0, 0}, {50, 0}, {100, 0}}, Joint::MITER); };
    EXPECT_THAT(drawMiter, ThrowsMessage<engine::Error>("Joint type MITER not suported with borders. "
                                                        "Supported joint styles : FTDrawingJointStyle.BEVEL"));
    Draw({{0, 0}, {50, 0}}, Joint::BEVEL, Cap::ARROW);
    EXPECT_THAT([this] { pen.Flush(); }, ThrowsMessage<engine::Error>("Cap type ARROW not suported with borders. "
                                                                      "Supported cap styles : FTDrawingCapStyle.NONE"));
}

TEST_F(FDrawingSpriteTest, SkipsPointsTooNearAndLeavesNothingBehindAtAReset) {
    Draw({{0, 0}, {0.3f, 0}, {100, 0}}, Joint::BEVEL, Cap::ROUND);
    ASSERT_EQ(pen.quads().size(), 1u);
    EXPECT_EQ(pen.quads()[0].tlVertice, Vec2(0, 5));

    pen.Reset();
    pen.MoveTo(0, 50);
    EXPECT_TRUE(pen.quads().empty());
    pen.LineTo(10, 50);
    // The width of 10 outlasts the reset, while the old line's position and cap do not: 10 * 10 =
    // 100.
    EXPECT_EQ(InkedArea(), 100);
}

TEST(VectorUtilsTest, TellsLinesFromSegmentsAndParallelFromCoincident) {
    EXPECT_EQ(VectorUtils::LinesIntersectPoint({0, 0}, {1, 1}, {4, 0}, {4, 1}), Vec2(4, 4));
    EXPECT_FALSE(VectorUtils::SegmentsIntersect({0, 0}, {1, 1}, {4, 0}, {4, 1}));
    EXPECT_TRUE(VectorUtils::SegmentsIntersect({0, 0}, {4, 4}, {4, 0}, {0, 4}));
    EXPECT_TRUE(VectorUtils::LinesIntersect({0, 0}, {1, 0}, {5, 0}, {6, 0}));
    EXPECT_FALSE(VectorUtils::LinesIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    // A line whose two points are equal has no direction, so it meets nothing, even though the
    // point lies on the other line.
    EXPECT_FALSE(VectorUtils::LinesIntersect({1, 1}, {1, 1}, {0, 0}, {2, 2}));
    EXPECT_FLOAT_EQ(VectorUtils::Angle({0, -1}), 270);
    EXPECT_EQ(VectorUtils::Angle({0, 0}), 0);
}

} // namespace
} // namespace gulpo::test
