/*
 * Advances small animations by chosen times and compares their pose with values worked out by
 * hand. Gravity sprites and bursts live on the stage and are stepped by the harness, while the
 * wobble, blink, blast and floater are plain objects that a test advances itself. Calls add up, so
 * each check depends on the time spent before it.
 */
#include <gtest/gtest.h>

#include "support/ui_harness.h"
#include "ui/motion/blast.h"
#include "ui/motion/burst.h"
#include "ui/motion/eye_blink.h"
#include "ui/motion/floater.h"
#include "ui/motion/wobble.h"

namespace gulpo::test {
namespace {

class MotionTest : public testing::Test, public UiHarness {};

TEST_F(MotionTest, AGravitySpriteWaitsFliesAndLeavesBelowTheScreen) {
    const auto resting = Add<GravitySprite>("Star");
    resting->SetY(-1000);
    const auto thrown = Add<GravitySprite>("Star");
    thrown->Move(60, 250, 90, 0.49f);

    StepSeconds(0.5);
    EXPECT_EQ(thrown->position(), engine::Vec2(0, 0));
    StepSeconds(0.5);
    // In the half second after its delay the sprite moves 60 * 0.5 = 30 sideways and turns 90 *
    // 0.5 = 45 degrees. Gravity leaves 60.4 of the 125 it would have risen.
    EXPECT_LT(glm::distance(thrown->position(), engine::Vec2(30, 60.4f)), 0.1);
    EXPECT_NEAR(thrown->rotation(), 45, 0.01);

    ASSERT_TRUE(StepUntil([&] { return !thrown->isOnStage(); }));
    EXPECT_LT(thrown->y() + thrown->height(), -284);
    // It lies far below the screen too, but was never thrown and so must stay.
    EXPECT_TRUE(resting->isOnStage());
}

TEST_F(MotionTest, ABurstFliesMostlyUpwardBehindItsSourceAndCleansUp) {
    const auto source = Add<engine::Container>();
    BurstDiamonds(stage(), {0, 100}, 30, source.get());
    ASSERT_EQ(stage().IndexOf(*source), 30u);

    int downward = 0;
    for (std::size_t i = 0; i < 30; ++i) {
        const bool fliesDown = dynamic_cast<GravitySprite&>(*stage().children()[i]).ySpeed() < 0;
        // The first half of the diamonds has to fly upward; only the second half may fall, and at
        // least one does.
        EXPECT_TRUE(i >= 15 || !fliesDown);
        downward += fliesDown ? 1 : 0;
    }
    EXPECT_GT(downward, 0);

    BurstStars(stage(), {0, 0});
    EXPECT_GE(Toss(stage(), "Lock_Small", {0, 0}, {.maxX = 100, .minY = 50, .maxY = 100})->ySpeed(), 50);
    StepSeconds(4);
    EXPECT_EQ(stage().children().size(), 1u);
}

TEST_F(MotionTest, AWobbleSwingsOnlyAtTheEndOfEachCycle) {
    AttentionWobble usual;
    AttentionWobble slow(5, 9);
    // Three beats last a second. The usual wobble peaks at beats 4.25 and 5.75 and rests again at
    // 6.25, where the slow one has yet to start.
    const auto afterBeats = [](AttentionWobble& wobble, float beats) { return wobble.Advance(beats / 3); };
    EXPECT_EQ(afterBeats(usual, 3.25f), 0);
    EXPECT_NEAR(afterBeats(usual, 1), 4, 0.001);
    EXPECT_NEAR(afterBeats(usual, 1.5f), -4, 0.001);
    EXPECT_EQ(afterBeats(usual, 0.5f), 0);
    EXPECT_EQ(afterBeats(slow, 6.25f), 0);
    EXPECT_NEAR(afterBeats(slow, 1), 5, 0.001);
}

TEST_F(MotionTest, ACelebrationSwellsAndEndsExactlyAtRest) {
    engine::Container node;
    PoseCelebration(node, 0.5f, 0.8f, 1.35f);
    EXPECT_NEAR(node.scale(), 1.35, 0.001);
    PoseCelebration(node, 1.02f, 0.8f, 1.35f);
    // Compared exactly, since a remainder past the end would stay on the node for good.
    EXPECT_EQ(node.scale(), 0.8f);
    EXPECT_EQ(node.rotation(), 0);
}

TEST_F(MotionTest, EyesShutBrieflyAndThenPause) {
    EyeBlink blink(1);
    EXPECT_FALSE(blink.Advance(0.9f));
    EXPECT_TRUE(blink.Advance(0.2f));
    EXPECT_FALSE(blink.Advance(1.0f / 18));
    EXPECT_NEAR(blink.openness(), 0, 0.001);
    blink.Advance(0.12f);
    EXPECT_EQ(blink.openness(), 1);
    // The pause varies, so only its limits are tested: no blink after 1.49 seconds, but one by
    // 1.49 + 2.52 = 4.01.
    EXPECT_FALSE(blink.Advance(1.49f));
    EXPECT_TRUE(blink.Advance(2.52f));
}

TEST_F(MotionTest, ABlastSpreadsAndFadesWithinHalfASecond) {
    Blast blast;
    blast.Reset();
    // Set after the reset, so that the reset cannot replace it.
    blast.radiusEnd = 80;
    blast.Update(0.25f);
    EXPECT_FLOAT_EQ(blast.radius(), 70);
    EXPECT_FLOAT_EQ(blast.alpha(), 0.25f);
    EXPECT_FALSE(blast.obsolete);
    blast.Update(0.26f);
    EXPECT_TRUE(blast.obsolete);
}

TEST_F(MotionTest, AFloaterThatIsKilledEarlySkipsItsFloating) {
    Floater floater;
    const auto lifeSpan = [&floater] {
        float seconds = 0;
        // Runs until the floater is done, in steps of 0.01, which the tolerance of 0.04 allows
        // for. Killing it saves about half a second.
        for (; floater.state() != FloaterStates::Done; seconds += 0.01f) {
            floater.Update(0.01f);
        }
        return seconds;
    };
    EXPECT_NEAR(lifeSpan(), 1.25, 0.04);
    EXPECT_EQ(floater.alpha(), 0);

    floater.Reset();
    floater.Kill();
    EXPECT_NEAR(lifeSpan(), 0.75, 0.04);
}

} // namespace
} // namespace gulpo::test
