/*
 * Tests the medal on its own, without the game around it. The first test replaces the medal for
 * several collected counts and compares how it is drawn; the second follows one medal through its
 * drop, its landing and the unrolling and rolling up of its ribbon.
 */
#include <gtest/gtest.h>

#include "core/records/stats.h"
#include "platform/scene/radial_wipe_sprite.h"
#include "screens/hud/medal.h"
#include "support/screen_contents.h"
#include "support/ui_harness.h"

namespace gulpo::test {
namespace {

const engine::Sprite& FrontMedalSprite() {
    return dynamic_cast<const engine::Sprite&>(*FindSprite("Medal_Gold").value().node);
}

TEST(MedalTest, ItFillsUpUntilAHundredAreCollected) {
    UiHarness ui;
    const auto showWith = [&ui](int collected) {
        // The previous medal has to go first, or the node counts and the sprite lookup would
        // include it.
        ui.stage().RemoveAllChildren();
        Stats::instance().medalsCollected[Ranks::Gold] = collected;
        ui.Add<Medal>(Ranks::Gold, Stats::instance().DetermineRankState(Ranks::Gold), false);
    };

    showWith(0);
    // With none collected the medal is a single half-transparent black shape, without a
    // percentage.
    EXPECT_EQ(ShownNodes().size(), 1u);
    EXPECT_EQ(FrontMedalSprite().color(), engine::BLACK);
    EXPECT_EQ(FrontMedalSprite().alpha(), 0.5f);

    showWith(37);
    EXPECT_TRUE(FindText("37%"));
    EXPECT_FLOAT_EQ(dynamic_cast<const engine::RadialWipeSprite&>(FrontMedalSprite()).percentage(), 0.37f);

    showWith(100);
    EXPECT_EQ(ShownNodes().size(), 1u);
    EXPECT_EQ(FrontMedalSprite().color(), engine::WHITE);
}

TEST(MedalTest, ItDropsInAndThenUnrollsItsRibbon) {
    UiHarness ui;
    const auto medal = ui.Add<Medal>(Ranks::Gold, Rank_States::Complete, false);
    medal->AddBanner(1234, Rank_States::Complete, false);
    medal->ShowBanner();
    // The ribbon's showing and hiding are requested before the medal appears. They take effect
    // after it has landed, as the heights below show.
    medal->HideBanner(2);
    medal->Show(1);
    const auto ribbonHeight = [] { return FindSprite("Medal_Banner_Complete").value().bounds.height; };

    // Show was given a delay of 1 second: nothing is visible at 0.9, the medal is still oversized
    // at 1.2, and it has landed by 1.5.
    ui.StepSeconds(0.9);
    EXPECT_TRUE(ShownNodes().empty());
    ui.StepSeconds(0.3);
    EXPECT_GT(medal->scale(), 1.5f);
    EXPECT_EQ(ui.TimesPlayed("Medal_Awarded"), 0);

    ui.StepSeconds(0.3);
    EXPECT_EQ(medal->state(), MedalStates::Done);
    EXPECT_EQ(medal->scale(), 1);
    EXPECT_EQ(ui.TimesPlayed("Medal_Awarded"), 1);
    EXPECT_TRUE(FindSprite("Particles/Rays"));
    EXPECT_EQ(ribbonHeight(), 0);

    ui.StepSeconds(1);
    EXPECT_GT(ribbonHeight(), 40);
    // The ribbon was given 1234, but the number shown stops at 999.
    EXPECT_TRUE(FindText("999"));
    ui.StepSeconds(1.5);
    EXPECT_NEAR(ribbonHeight(), 0, 0.01f);
}

} // namespace
} // namespace gulpo::test
