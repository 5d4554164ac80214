/*
 * Plays monsters on a peg and checks where they bite, how they react to the finger and what their
 * parts and shadows do. The finger is put down, frames are played, and the state is read
 * afterwards. Reactions build up over the frames, so the number played between finger and check
 * matters.
 */
#include <array>

#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "gameplay/monsters/blade.h"
#include "gameplay/monsters/block.h"
#include "gameplay/monsters/blowfish.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/follower.h"
#include "gameplay/monsters/grower.h"
#include "gameplay/monsters/saw.h"
#include "gameplay/monsters/shadow.h"
#include "gameplay/monsters/stretch.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

using engine::Vec2;

class MonstersTest : public testing::Test {
protected:
    static constexpr Vec2 HOME{30, 100};

    /// On a scaled stage, where world and screen coordinates differ.
    Playfield field{{.pixelWidth = 720, .pixelHeight = 1280}};
    Path& peg = Playfield::Peg(HOME);
};

TEST_F(MonstersTest, ShapesAndShadowsTurnWithTheTrackWhileFacesStayUpright) {
    peg.ResetRotation(GizmoRotationTypes::Fixed, 0.125f, 0);
    Block& block = Core::AddBlock(peg, 0);
    Blade& blade = Core::AddBlade(peg, 0, 0.125f);
    field.Play(2);

    // At 45 degrees a corner points to the side, so 31 straight across hits, while 21, 21 is 29.7
    // along the diagonal and lies outside the flat face.
    EXPECT_TRUE(block.CollidesWith(HOME + Vec2(31, 0)));
    EXPECT_FALSE(block.CollidesWith(HOME + Vec2(21, 21)));
    EXPECT_NEAR(PartOf(block, "Monsters/Block_Horns").globalRotation(), 0, 0.01);
    EXPECT_NEAR(block.shadow->rotation(), 45, 0.01);
    EXPECT_EQ(block.shadow->position(), HOME + Vec2(0, -10));

    // The track's 45 degrees and the blade's own 45 make 90, so it bites below and not at the
    // side.
    EXPECT_TRUE(blade.CollidesWith(HOME + Vec2(0, -110)));
    EXPECT_FALSE(blade.CollidesWith(HOME + Vec2(110, 0)));
    EXPECT_NEAR(PartOf(blade, "Monsters/Blade_Base").globalRotation(), 0, 0.01);
    EXPECT_NEAR(PartOf(*blade.shadow, "Monsters/Blade_Shadow").globalRotation(), 90, 0.01);
}

TEST_F(MonstersTest, ABareBladeStillBitesAtItsBaseAndComesBackWhole) {
    Blade& blade = Core::AddBlade(peg, 0, 0);
    blade.HideBase();
    field.Play();
    EXPECT_FALSE(PartOf(*blade.shadow, "Monsters/Blade_Base_Shadow").isVisible());
    EXPECT_TRUE(blade.CollidesWith(HOME - Vec2(10, 0)));

    Core::RemoveAllGizmos();
    // The same address proves that the blade with the hidden base was reused, so both base and
    // base shadow must be switched on again.
    ASSERT_EQ(&Core::AddBlade(Playfield::Peg(), 0, 0), &blade);
    EXPECT_TRUE(PartOf(blade, "Monsters/Blade_Base").isVisible());
    EXPECT_TRUE(PartOf(*blade.shadow, "Monsters/Blade_Base_Shadow").isVisible());
}

TEST_F(MonstersTest, ABiteFlickersOnceForThreeQuartersOfASecond) {
    Saw& saw = Core::AddSaw(peg, 0);
    field.Play();
    int lastLit = 0;
    int changes = 0;
    bool wasLit = false;
    for (int frame = 1; frame < 90; ++frame) {
        // Touches go on through frame 29, yet the flicker ends around frame 44, about 0.75 seconds
        // after the first one. A restart by the last touch would carry it past frame 70.
        if (frame < 30) {
            saw.CollidesWith(HOME);
        }
        field.Play();
        const bool lit = PartOf(saw, "Monsters/Saw_Body").shader() == engine::Shader::SolidColored;
        changes += lit != wasLit ? 1 : 0;
        lastLit = lit ? frame : lastLit;
        wasLit = lit;
    }
    EXPECT_NEAR(lastLit, 44, 1);
    EXPECT_GT(changes, 12);
}

TEST_F(MonstersTest, PupilsFollowAFingerThatIsInSight) {
    const engine::Sprite& pupils = PartOf(Core::AddSaw(peg, 0), "Monsters/Saw_Eyes_Pupils");
    // The pupils shift by 4 sideways but by 2.7 up or down. Sight ends between 199 and 201 below
    // and between 99 and 101 above.
    for (const auto& [finger, expected] : {std::pair{Vec2(50, 0), Vec2(4, 0)},
                                           {{0, -199}, {0, -2.7f}},
                                           {{0, -201}, {0, 0}},
                                           {{0, 99}, {0, 2.7f}},
                                           {{0, 101}, {0, 0}}}) {
        Playfield::PutFinger(HOME + finger);
        field.Play(15);
        EXPECT_LT(glm::distance(pupils.position(), expected), 0.01) << finger.y;
    }
}

TEST_F(MonstersTest, AFollowerTurnsItsTeethToTheFinger) {
    const Follower& follower = Core::AddFollower(peg, 0);
    Playfield::PutFinger(HOME + Vec2(80, -60));
    field.Play(2);
    // 80 and 60 make a distance of 100, so the point 100 below the follower's centre must land on
    // the finger.
    EXPECT_LT(glm::distance(follower.LocalToStage({0, -100}), Core::touchPos), 0.01);
}

TEST_F(MonstersTest, ABlowfishBitesAsFarAsItsBreathReaches) {
    Blowfish& fish = Core::AddBlowfish(peg, 0, 0, 1);
    struct Moment {
        int frames;
        float openProgress;
        float reach;
    };
    // Frames add up from row to row: 3, 18, 33, 48 and 78. The reach is 67.6 with progress at 0 or
    // 0.25 and shrinks to 27 at 0.75 and 1.
    for (const Moment& moment : {Moment{3, 0.25f, 67.6f}, {15, 1, 27}, {15, 0.75f, 27}, {15, 0, 67.6f}, {30, 1, 27}}) {
        field.Play(moment.frames);
        EXPECT_NEAR(fish.openProgress(), moment.openProgress, 0.001);
        EXPECT_TRUE(fish.CollidesWith(HOME + Vec2(moment.reach - 0.5f, 0)));
        EXPECT_FALSE(fish.CollidesWith(HOME + Vec2(moment.reach + 0.5f, 0)));
    }
}

TEST_F(MonstersTest, OnlyAFingerWellBeneathADropperOnScreenWakesIt) {
    struct Case {
        float dropperY;
        Vec2 from;
        Vec2 to;
        bool wakes;
    };
    // The finger must be about 40 or more below and within some 25 to the side. In the two strokes
    // both ends lie 60 off, so the crossing between the positions has to count. At 290 the dropper
    // is out of view.
    for (const Case& c : {Case{100, {25, -41}, {25, -41}, true},
                          {100, {0, -39}, {0, -39}, false},
                          {100, {27, -99}, {27, -99}, false},
                          {100, {60, -99}, {-60, -99}, true},
                          {100, {-60, -99}, {60, -99}, true},
                          {290, {0, -99}, {0, -99}, false}}) {
        Core::RemoveAllGizmos();
        // Lifts the finger, so that no stroke is carried over from the case before.
        Core::touched = false;
        const Vec2 home(0, c.dropperY);
        const Dropper& dropper = Core::AddDropper(Playfield::Peg(home), 0);
        field.Play(2);
        Playfield::PutFinger(home + c.from);
        Playfield::PutFinger(home + c.to);
        field.Play();
        EXPECT_EQ(dropper.dropState() == DropStates::Waking, c.wakes) << c.from.x << ", " << c.from.y;
    }
}

TEST_F(MonstersTest, AWokenDropperShakesHopsAndFalls) {
    const Dropper& dropper = Core::AddDropper(peg, 0);
    field.Play(2);
    Playfield::PutFinger(HOME - Vec2(0, 200));
    field.Play(9);
    EXPECT_EQ(dropper.dropState(), DropStates::Waking);
    field.Play(14);
    // Height is relative to the peg: 23 frames after the touch it is up in its hop, and by frame
    // 59 it has fallen more than 150.
    EXPECT_NEAR(dropper.y(), 18, 4);
    field.Play(36);
    EXPECT_LT(dropper.y(), -150);
    EXPECT_EQ(UiHarness::TimesPlayed("WakeUp"), 1);
}

TEST_F(MonstersTest, AStretcherReachesForANearFingerAndRelaxesAfterIt) {
    Stretch& stretch = Core::AddStretch(peg, 0);
    const auto holdBelow = [&](float distance, int frames) {
        Playfield::PutFinger(HOME - Vec2(0, distance));
        field.Play();
        // The answer is dropped; the call is made for what it does to the stretcher.
        stretch.CollidesWith(Core::touchPos);
        field.Play(frames);
    };
    holdBelow(240, 30);
    EXPECT_FLOAT_EQ(stretch.bodyHeight(), 48);
    holdBelow(235, 16);
    EXPECT_FLOAT_EQ(stretch.bodyHeight(), 144);
    EXPECT_TRUE(stretch.CollidesWith(stretch.LocalToStage({0, -119})));
    EXPECT_FALSE(stretch.CollidesWith(stretch.LocalToStage({0, -121})));
    holdBelow(240, 31);
    EXPECT_FLOAT_EQ(stretch.bodyHeight(), 48);
}

TEST_F(MonstersTest, AStretcherTurnsTheShorterWayAlsoThroughZero) {
    const Stretch& stretch = Core::AddStretch(peg, 0);
    // Degrees count clockwise from straight down, so a finger to the left means 90. From -11.3 the
    // short way there leads through zero; the long way would pass 180 and break the limit of 130.
    for (const auto& [finger, degrees] : {std::pair{Vec2(100, -100), -45.0f}, {{20, -100}, -11.3f}, {{-100, 0}, 90}}) {
        Playfield::PutFinger(HOME + finger);
        for (int frame = 0; frame < 90; ++frame) {
            field.Play();
            ASSERT_LT(std::abs(stretch.globalRotation()), 130);
        }
        EXPECT_NEAR(stretch.globalRotation(), degrees, 15) << "it wavers around its aim";
    }
}

TEST_F(MonstersTest, AGrowerCreepsOutBitesWithHeadAndTailAndRetreatsFromATouchBehind) {
    const std::array<Vec2, 3> course{{{-100, 0}, {0, 0}, {100, 0}}};
    Grower& grower = Core::AddGrower(peg, 0, 0, course, 1);
    const Grower& unseen = Core::AddGrower(Playfield::Peg({0, 400}), 0, 0, course, 0.5f);
    field.Play(130);
    EXPECT_EQ(grower.growState(), GrowStates::Idle);
    EXPECT_EQ(grower.positionOffset(), 0);
    EXPECT_NEAR(unseen.positionOffset(), 0.5f, 0.01);

    const auto touch = [&](Vec2 position) {
        // With old and new position equal, the touch is a point and not a stroke.
        Core::touchPosOld = position;
        return grower.CollidesWith(position);
    };
    // The parent's coordinates aim at the course, where the tail lies; the grower's own aim at its
    // head, which bites on one side of its centre and not on the other.
    EXPECT_TRUE(touch(grower.parent->LocalToStage({50, 1})));
    EXPECT_FALSE(touch(grower.parent->LocalToStage({50, 40})));
    EXPECT_TRUE(touch(grower.LocalToStage({0, 5})));
    EXPECT_FALSE(touch(grower.LocalToStage({0, -5})));

    field.Play(40);
    // The touches sent it back: 40 frames later it rests, and the course at -50 does not bite.
    // Within 15 more it sets out again.
    EXPECT_EQ(grower.growState(), GrowStates::Pause);
    EXPECT_FALSE(touch(grower.parent->LocalToStage({-50, 1})));
    field.Play(15);
    EXPECT_EQ(grower.growState(), GrowStates::Growing);
}

} // namespace
} // namespace gulpo::test
