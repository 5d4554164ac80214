/*
 * Puts boxes, labels, buttons and nested spacers into a row and a column and checks where the
 * layout moves them. Both spacers stand on the stage in each test, and most tests set them up and
 * then ask for a layout directly. The last one leaves it to the frame step, which needs
 * auto-update.
 */
#include <gtest/gtest.h>

#include "core/text/defines.h"
#include "support/ui_harness.h"
#include "ui/buttons/qv_button.h"
#include "ui/layout/effects.h"
#include "ui/layout/f_spacer.h"
#include "ui/text/qv_label.h"

namespace gulpo::test {
namespace {

class FSpacerTest : public testing::Test, public UiHarness {
protected:
    static std::shared_ptr<engine::Sprite> AddBox(FSpacer& spacer, float width, float height) {
        return spacer.Add<engine::SliceSprite>("Blank", width, height, engine::Insets{});
    }

    std::shared_ptr<FSpacer> row = Add<FSpacer>(FSpacerType::Horizontal);
    std::shared_ptr<FSpacer> column = Add<FSpacer>(FSpacerType::Vertical);
};

TEST_F(FSpacerTest, ARowCentresItsRunAndMovesChildrenOnlySideways) {
    const auto first = AddBox(*row, 10, 4);
    const auto second = AddBox(*row, 20, 4);
    const auto third = AddBox(*row, 30, 4);
    second->SetAnchor(0, 0);
    third->SetY(-10);
    row->SetSpacing(5);
    row->SetMargins(1, 2, 4, 6);
    row->UpdatePositions();

    // The run is 10 + 20 + 30 + 2 * 5 = 70 wide, and the side margins 4 and 6 make it 80, from -40
    // to 40. The first box starts at -36, so its centre is -31. The second is anchored at its left
    // edge and therefore sits at -21 itself.
    EXPECT_EQ(first->position(), engine::Vec2(-31, 0));
    EXPECT_EQ(second->position(), engine::Vec2(-21, 0));
    EXPECT_EQ(third->position(), engine::Vec2(19, -10));
    // Upwards the second box reaches 4 and the margin adds 1; downwards the third reaches -12 and
    // the margin adds 2.
    EXPECT_EQ(row->bounds(), (engine::Rect{-40, -14, 80, 19}));
}

TEST_F(FSpacerTest, AColumnStacksFromTheTopAndMeasuresScaledSpacersAndButtons) {
    const auto inner = column->Add<FSpacer>(FSpacerType::Horizontal, 400.0f, 40.0f);
    const auto button = column->Add<QVButton>("Button");
    const auto box = AddBox(*column, 10, 10);
    inner->SetScale(0.5f);
    button->SetScale(30 / button->sprite().height());
    column->UpdatePositions();

    // The scaled heights are 20, 30 and 10, so the stack runs from 30 to -30.
    EXPECT_FLOAT_EQ(inner->y(), 20);
    EXPECT_FLOAT_EQ(button->y(), -5);
    EXPECT_FLOAT_EQ(box->y(), -25);
    EXPECT_FLOAT_EQ(column->width(), 200);
}

TEST_F(FSpacerTest, StaticChildrenAreIgnoredAndUnmeasuredOnesOnlyAddAGap) {
    const auto backdrop = column->AddStatic<engine::Sprite>("Dialog");
    const auto box = AddBox(*column, 10, 10);
    const auto bare = column->Add<engine::Container>();
    column->AddChild(backdrop); // to the front, and still static
    column->SetSpacing(6);
    column->UpdatePositions();

    // The box gives 10 and the bare container one gap of 6. The box fills 2 down to -8, with the
    // gap above it.
    EXPECT_EQ(column->height(), 16);
    EXPECT_EQ(box->y(), -3);
    EXPECT_EQ(bare->y(), 0);
    EXPECT_EQ(backdrop->y(), 0);
}

TEST_F(FSpacerTest, ALabelsScaleCountsOnceAndItsBoxSitsHalfALineHigher) {
    const auto label = row->Add<QVLabel>(Defines::font, "Gulpo", 220);
    const float fullWidth = label->width();
    Effects::ScaleToFitWidth(*label, fullWidth / 2);
    row->SetScale(3);
    row->UpdatePositions();

    // The label's halving counts once and the row's own scale of 3 not at all.
    EXPECT_NEAR(row->width(), fullWidth / 2, 0.001);
    EXPECT_NEAR(row->bounds().center().y, label->lineHeight() / 2, 0.001);

    Effects::ScaleToFitWidth(*label, 1000);
    Effects::ScaleToFitWidth(*row, 1000);
    // A label that fits goes back to 1, while another node keeps the scale it has.
    EXPECT_EQ(label->scale(), 1);
    EXPECT_EQ(row->scale(), 3);
}

TEST_F(FSpacerTest, LaysItselfOutOnlyWithAutoUpdateAndOnlyAfterAChange) {
    const auto first = AddBox(*row, 10, 10);
    AddBox(*row, 10, 10);
    Step();
    EXPECT_EQ(first->x(), 0);

    row->SetAutoUpdate(true);
    Step();
    EXPECT_EQ(first->x(), -5);

    // Moving a child by hand or adding a static one does not call for a layout, but a new spacing
    // does: 30 wide, so the first centre is -15 + 5 = -10.
    first->SetX(100);
    row->AddStatic<engine::Sprite>("Blank");
    Step();
    EXPECT_EQ(first->x(), 100);

    row->SetSpacing(10);
    Step();
    EXPECT_EQ(first->x(), -10);
}

} // namespace
} // namespace gulpo::test
