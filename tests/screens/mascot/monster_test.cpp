/*
 * Tests the big mascot's timing, glances, logo and coverage of the screen. The Mascot harness
 * creates the monster and updates it with the game's time, so a test need only step frames.
 * Sequences are checked by their sounds: each call to TimeUntil starts where the last one stopped,
 * so the expected numbers are gaps between sounds rather than times since the start.
 */
#include <gtest/gtest.h>

#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "screens/mascot/jaws.h"
#include "screens/mascot/monster.h"
#include "support/screen_contents.h"
#include "support/ui_harness.h"

namespace gulpo::test {
namespace {

using engine::Screen;

/// The mascot alone, over black.
struct Mascot : UiHarness {
    explicit Mascot(LaunchOptions options = {}) : UiHarness(std::move(options)) {
        // Puts the mouth halfway between the middle and the bottom of the screen, before the
        // monster is created.
        Core::monsterMouthY = -Screen::halfHeight() / 2;
        monster = Add<Monster>();
        monster->ListenForUpdate([this] { monster->Update(Core::time); });
    }

    /// Seconds until the sound next plays.
    double TimeUntil(std::string_view sound) {
        // Comparing with the count at the start ignores earlier plays. A sound that never comes
        // ends the loop after 600 frames, so the caller's comparison fails instead of the test
        // hanging.
        const int before = TimesPlayed(sound);
        int frames = 0;
        for (; TimesPlayed(sound) == before && frames < 600; ++frames) {
            Step();
        }
        return frames * FRAME_TIME;
    }

    std::shared_ptr<Monster> monster;
};

TEST(MonsterTest, ItsEntranceWaitsAndHasNoLick) {
    Mascot mascot;
    // With the logo the jaws slam after 1 second instead of 0.5, and the sequence goes on to Nomf
    // and a blink without a lick.
    mascot.monster->Close(/*showLogo=*/true);
    EXPECT_NEAR(mascot.TimeUntil("Jaw_Slam"), 1, 0.05);
    EXPECT_EQ(mascot.monster->state(), MonsterStates::Closed);
    EXPECT_NEAR(mascot.TimeUntil("Nomf"), 1.1, 0.05);
    EXPECT_EQ(mascot.TimesPlayed("Lick"), 0);
    EXPECT_NEAR(mascot.TimeUntil("Blink"), 1.9, 0.05);
}

TEST(MonsterTest, AfterAMealItShakesLicksAndSwallows) {
    Mascot mascot;
    mascot.monster->Close(/*showLogo=*/false);
    const engine::Vec2 rest = mascot.monster->position();
    EXPECT_NEAR(mascot.TimeUntil("Jaw_Slam"), 0.5, 0.05);
    // The slam shakes the monster away from its resting place. It must be back there once the
    // sequence is over.
    EXPECT_NE(mascot.monster->position(), rest);
    EXPECT_NEAR(mascot.TimeUntil("Lick"), 0.1, 0.05);
    EXPECT_TRUE(FindSprite("Menu_Monsters/Tongue"));
    EXPECT_NEAR(mascot.TimeUntil("Swallow"), 0.9, 0.05);
    EXPECT_FALSE(FindSprite("Menu_Monsters/Tongue"));
    EXPECT_NEAR(mascot.TimeUntil("Nomf"), 1.6, 0.05);
    EXPECT_EQ(mascot.monster->position(), rest);
}

TEST(MonsterTest, ALickIsNotRestartedHalfway) {
    UiHarness ui;
    const auto jaw = ui.Add<JawBottom>(300);
    jaw->Lick();
    jaw->Update(0.5f);
    // The first lick is 0.5 seconds old here and ends within the next 0.2. Had this call restarted
    // it, it would still be running.
    jaw->Lick();
    jaw->Update(0.2f);
    EXPECT_FALSE(jaw->licking());
}

TEST(MonsterTest, ItGlancesDownOnlyAfterAWhile) {
    Mascot mascot;
    mascot.Step();
    const engine::Node& pupil = *FindSprite("Menu_Monsters/Pupil_Left").value().node;
    const engine::Vec2 ahead = pupil.position();
    const auto isGlancing = [&] { return pupil.position() != ahead; };
    // No glance comes in the first 4.9 seconds, but one must follow within the next 3.
    EXPECT_FALSE(mascot.StepUntil(isGlancing, 4.9));
    ASSERT_TRUE(mascot.StepUntil(isGlancing, 3));
    EXPECT_LT(pupil.y(), ahead.y);

    mascot.monster->LookAhead();
    mascot.StepSeconds(0.4);
    EXPECT_FALSE(isGlancing());
}

TEST(MonsterTest, TheLogoFollowsTheLanguageAndLeavesWithTheJaws) {
    Mascot mascot;
    mascot.ChooseLanguage("ChineseTraditional");
    EXPECT_TRUE(FindSprite("Menu_Monsters/Logo_China"));
    mascot.ChooseLanguage("Japanese");
    EXPECT_TRUE(FindSprite("Menu_Monsters/Logo"));

    mascot.monster->Open();
    mascot.StepSeconds(0.6);
    EXPECT_EQ(mascot.monster->state(), MonsterStates::Open);
    EXPECT_FALSE(FindSprite("Menu_Monsters/Logo"));
    EXPECT_FALSE(FindSprite("Menu_Monsters/Throat"));
}

TEST(MonsterTest, ShutItCoversEveryPixelEvenWhileItShakes) {
    for (const auto& [width, height] : {std::pair{540, 960}, {640, 1136}, {768, 1024}, {1080, 2400}, {320, 480}}) {
        Mascot mascot({.pixelWidth = width, .pixelHeight = height});
        mascot.monster->Close(/*showLogo=*/false);
        // Stops at the slam, when the shaking could uncover an edge.
        mascot.TimeUntil("Jaw_Slam");
        const engine::Image alone = mascot.Screenshot();

        const auto backdrop = mascot.Add<engine::Sprite>("Blank");
        backdrop->SetSize(Screen::width(), Screen::height());
        // Behind the jaws the backdrop changes no pixel unless they leave a gap, so the two
        // screenshots have to match byte for byte.
        backdrop->MoveToBack();
        EXPECT_TRUE(mascot.Screenshot().bytes == alone.bytes) << width << "x" << height;
    }
}

} // namespace
} // namespace gulpo::test
