/*
 * Steps the hand through its time line: unseen until shown, then up from below, down to its place
 * and hovering, and back below after a reset.
 */
#include <gtest/gtest.h>

#include "gameplay/scenery/tutorial_hand.h"
#include "support/playfield.h"

namespace gulpo::test {
namespace {

TEST(TutorialHand, RisesAfterADelayPressesDownAndHovers) {
    UiHarness ui;
    const auto hand = ui.Add<TutorialHand>(10.0f, -142.0f);
    ui.StepSeconds(2);
    EXPECT_EQ(hand->alpha(), 0);

    hand->Show();
    ui.StepSeconds(0.45);
    // Half the height up is the top edge, so the whole hand is still below -284.
    EXPECT_LT(PartOf(*hand, "Hand").LocalToStage({0, hand->height() / 2}).y, -284);
    ui.StepSeconds(1.1);
    EXPECT_NEAR(hand->y(), -142, 1);
    ui.StepSeconds(1);
    EXPECT_NEAR(hand->x(), 50, 1);
    EXPECT_NEAR(PartOf(*hand, "Hand").y(), 3, 1.1);

    hand->Reset();
    EXPECT_LT(hand->y(), -284);
    EXPECT_EQ(PartOf(*hand, "Ring").alpha(), 0);
}

} // namespace
} // namespace gulpo::test
