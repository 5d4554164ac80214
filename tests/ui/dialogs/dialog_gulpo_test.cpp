/*
 * Checks the layout shared by the game's dialogs: plate, header, close button, fitting to the
 * screen, scrolling and check boxes. SampleDialog builds a dialog of a chosen content size and
 * shows it at once, so positions can be read without waiting for an animation. The expected
 * numbers rest on the default screen of 320 x 568 points with the origin in its middle.
 */
#include <gtest/gtest.h>

#include "support/screen_contents.h"
#include "support/ui_harness.h"
#include "ui/dialogs/dialog_gulpo.h"

namespace gulpo::test {
namespace {

// Makes protected members public for the tests. The constructor keeps the building order: content
// between StartContent and EndContent, then the header plate and close button, and the scroller
// last.
class SampleDialog final : public DialogGulpo {
public:
    using DialogGulpo::_buttonClose;
    using DialogGulpo::_headerBar;
    using DialogGulpo::_headerSpacer;
    using DialogGulpo::_lastScrollPosition;
    using DialogGulpo::_scroller;

    SampleDialog(DialogModes mode, float width, float height) : DialogGulpo("SampleDialog") {
        _darkenConsumesClicks = false;
        StartContent();
        AddHeader("A header that is too wide", 100);
        AddLine(width);
        AddDummy(height);
        EndContent(mode);
        AddHeaderbackground();
        AddCornerCloseButton();
        if (mode == DialogModes::Scrolling) {
            AddScroller();
        }
        Show(DialogAnimations::Instant);
    }
};

class DialogGulpoTest : public testing::Test, public UiHarness {
protected:
    static engine::Rect Plate() { return FindSprite("Dialog").value().bounds; }
};

TEST_F(DialogGulpoTest, ThePlatesWrapTheContentAndTheCloseButtonSitsInTheCorner) {
    const auto dialog = Add<SampleDialog>(DialogModes::FixedSize, 200.0f, 100.0f);
    const engine::Rect close = FindSprite("Button_Close").value().bounds;

    EXPECT_EQ(dialog->scale(), 1);
    // Content of 200 plus 20 on each side; the header below is its limit of 100 plus 15 on each
    // side.
    EXPECT_NEAR(Plate().width, 240, 0.01);
    EXPECT_NEAR(FindSprite("Header").value().bounds.width, 130, 0.01);
    EXPECT_LT(glm::distance(close.topRight(), Plate().topRight()), 0.01);
    EXPECT_NEAR(dialog->_buttonClose->hitRect().width, close.width + 6, 0.01);
    EXPECT_EQ(dialog->_buttonClose->data, "Close");
}

TEST_F(DialogGulpoTest, AFixedSizeDialogShrinksToTheScreenAndAFullscreenOneHasNoPlate) {
    const auto fullscreen = Add<SampleDialog>(DialogModes::Fullscreen, 350.0f, 100.0f);
    EXPECT_FALSE(FindSprite("Dialog"));
    // Wider than the screen at 350 points, yet not shrunk.
    EXPECT_EQ(fullscreen->scale(), 1);
    EXPECT_GT(fullscreen->_buttonClose->y(), 230);

    // 0.8 is 320 / 400: the 350 points of content count as 400 with their margins. The taller one
    // is bound by its height instead.
    EXPECT_FLOAT_EQ(Add<SampleDialog>(DialogModes::FixedSize, 350.0f, 100.0f)->scale(), 0.8f);
    const auto tall = Add<SampleDialog>(DialogModes::FixedSize, 350.0f, 1000.0f);
    EXPECT_FLOAT_EQ(tall->scale(), 568 / (tall->height() + 20));
}

TEST_F(DialogGulpoTest, ATallDialogScrollsUnderItsHeader) {
    // Content that fits gets no scroller, even in scrolling mode.
    EXPECT_FALSE(SampleDialog(DialogModes::Scrolling, 200, 100)._scroller);

    const auto dialog = Add<SampleDialog>(DialogModes::Scrolling, 200.0f, 1000.0f);
    Step();
    const float top = Plate().top();
    // 284 is the top of the screen, half of 568.
    EXPECT_NEAR(top, 284 - 32.5, 0.01);
    EXPECT_EQ(dialog->_headerBar->alpha(), 0);
    EXPECT_FLOAT_EQ(dialog->_headerSpacer->y(), dialog->_buttonClose->y() + 18);

    // A drag of 200 points upwards, from -100 to 100, moves the plate by the same 200.
    Press({0, -100});
    Step();
    Move({0, 100});
    StepSeconds(0.5);
    EXPECT_NEAR(Plate().top(), top + 200, 0.01);
    // Once content slides beneath it, the header bar fades in and the header moves down 18 points
    // to the height of the close button.
    EXPECT_FLOAT_EQ(dialog->_headerBar->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(dialog->_headerSpacer->y(), dialog->_buttonClose->y());
    // The plate's top is now at 451.5, far above the screen, but the close button has stayed in
    // view.
    EXPECT_LT(FindSprite("Button_Close").value().bounds.top(), 284);

    // The position is static, so a dialog built later starts where the last one was left.
    SampleDialog::_lastScrollPosition = 40;
    EXPECT_EQ(SampleDialog(DialogModes::Scrolling, 200, 1000)._scroller.value().pos(), 40);
}

TEST_F(DialogGulpoTest, ACheckBoxStandsRightOfItsCaptionIfItHasOne) {
    const auto column = Add<FSpacer>(FSpacerType::Vertical);
    EXPECT_EQ(DialogGulpo::CreateCheckBox("", "Checkbox_Off", *column, 180)->x(), 0);
    DialogGulpo::CreateCheckBox("Remember", "Checkbox_On", *column, 180);
    EXPECT_NEAR(FindSprite("Checkbox_On").value().bounds.left(), FindText("Remember").value().bounds.right() + 10,
                0.01);
}

} // namespace
} // namespace gulpo::test
