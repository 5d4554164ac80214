/*
 * Checks what all dialogs share: animations, sounds, the dark backdrop, the back key and which
 * touches reach their buttons. CountingDialog counts its taps and its opened and closed signals.
 * Its one button sits at the dialog's origin, so a tap on the dialog or on the middle of the
 * screen presses it, unless something shields it. Show starts the animation before the dialog
 * joins its parent, and the frames stepped afterwards carry it on.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/ui_harness.h"
#include "ui/buttons/qv_button.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::test {
namespace {

using enum DialogAnimations;

class CountingDialog final : public Dialog {
public:
    CountingDialog() : Dialog("CountingDialog") {
        StartContent(0, 0, 0, 0, 0);
        _content->Add<QVButton>("Button")->Released.Connect(this, [this] { ++taps; });
        EndContent();
        DialogOpened.Connect(this, [this] { ++timesOpened; });
        DialogClosed.Connect(this, [this] { ++timesClosed; });
    }

    std::shared_ptr<engine::Node> darkener() const { return _darkener; }

    int taps = 0;
    int timesOpened = 0;
    int timesClosed = 0;
};

class DialogTest : public testing::Test, public UiHarness {
protected:
    std::shared_ptr<CountingDialog> Show(DialogAnimations animation, engine::Container* parent = nullptr) {
        auto dialog = std::make_shared<CountingDialog>();
        dialog->Show(animation);
        (parent ? *parent : stage()).AddChild(dialog);
        return dialog;
    }

    // The step lets the dialogs act on the key before the test goes on.
    void Back() {
        PressBack();
        Step();
    }
};

TEST_F(DialogTest, AButtonThatIsHeldWhenADialogCoversItDoesNotAct) {
    const auto covered = Show(Instant);
    // The press begins on the lower button, and the release comes after another dialog has covered
    // it.
    Press({0, 0});
    Step();
    Show(SlideDown);
    Step();
    Release();
    Step();
    EXPECT_EQ(covered->taps, 0);
}

TEST_F(DialogTest, ShieldsWhatIsBehindItEvenBeforeItsFirstFrame) {
    const auto covered = Show(Instant);
    // No step between Show and Tap: the shield has to work while the new dialog has not yet had an
    // update.
    Show(SlideDown);
    Tap({0, 0});
    EXPECT_EQ(covered->taps, 0);
}

TEST_F(DialogTest, EachAnimationLeadsFromOutOfSightToRestAndBack) {
    struct Case {
        DialogAnimations animation;
        engine::Vec2 hiddenPosition;
        float hiddenScale = 1;
        float hiddenAlpha = 1;
    };
    // Slides keep scale and alpha at 1 and start a full screen height, or 400 points, away. The
    // growing ones stay in the middle and start from scale 0, or from 0.6 and transparent.
    const std::vector<Case> cases{{SlideLeft, {-400, 0}}, {SlideRight, {400, 0}},  {SlideUp, {0, -568}},
                                  {SlideDown, {0, 568}},  {GrowShrink, {0, 0}, 0}, {GrowShrinkAlpha, {0, 0}, 0.6f, 0}};
    for (const auto& [animation, hiddenPosition, hiddenScale, hiddenAlpha] : cases) {
        SCOPED_TRACE(static_cast<int>(animation));
        const auto dialog = Show(animation);
        // Before its first update the dialog is parked far off the screen, so it cannot flash up
        // at its resting place.
        EXPECT_LT(dialog->x(), -1000);
        Step();
        EXPECT_LT(glm::distance(dialog->position(), hiddenPosition), 5);
        EXPECT_NEAR(dialog->scale(), hiddenScale, 0.2);
        // Opening takes longer than these 0.35 seconds and a frame, but is over 0.1 seconds later.
        StepSeconds(0.35);
        EXPECT_EQ(dialog->timesOpened, 0);
        StepSeconds(0.1);
        EXPECT_EQ(dialog->timesOpened, 1);
        EXPECT_EQ(dialog->position(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(dialog->darkener()->alpha(), 0.8f);

        // The same animation leads back to the place it came from.
        dialog->Hide(animation);
        StepSeconds(0.45);
        EXPECT_EQ(dialog->timesClosed, 1);
        EXPECT_EQ(dialog->position(), hiddenPosition);
        EXPECT_NEAR(dialog->scale(), hiddenScale, 0.001);
        EXPECT_NEAR(dialog->alpha(), hiddenAlpha, 0.001);
    }
    // One sound for each of the six cases.
    EXPECT_EQ(TimesPlayed("Dialog_Open"), 6);
    EXPECT_EQ(TimesPlayed("Dialog_Close"), 6);
}

TEST_F(DialogTest, InstantIsSilentAndClosesInTheNextUpdate) {
    const auto dialog = Show(Instant);
    EXPECT_FLOAT_EQ(dialog->darkener()->alpha(), 0.8f);
    dialog->Hide(Instant);
    EXPECT_EQ(dialog->timesClosed, 0);
    Step();
    EXPECT_EQ(dialog->timesClosed, 1);
    StepSeconds(0.5);
    // None of the three counts can be negative, so a sum of 0 means that each is 0. An instant
    // dialog does not even signal that it opened.
    EXPECT_EQ(dialog->timesOpened + TimesPlayed("Dialog_Open") + TimesPlayed("Dialog_Close"), 0);
}

TEST_F(DialogTest, TheBackKeyClosesTheTopDialogAndASecondHideLeavesTheNextAlone) {
    const auto lower = Show(Instant);
    const auto upper = Show(SlideLeft);
    StepSeconds(0.5);
    Back();
    StepSeconds(0.2);
    // The upper dialog is already leaving. This second Hide must neither change its direction nor
    // pass on to the dialog below.
    upper->Hide(SlideDown);
    EXPECT_FALSE(lower->isClosing());
    Back();
    StepSeconds(0.5);

    // Back sends a dialog that came by SlideLeft out at the right; SlideDown would have ended at
    // (0, 568). The lower one, shown instantly, leaves upwards.
    EXPECT_EQ(upper->position(), engine::Vec2(400, 0));
    EXPECT_EQ(lower->position(), engine::Vec2(0, -568));
    EXPECT_EQ(upper->timesClosed, 1);
    EXPECT_EQ(services().device().movesToBack, 0);
}

TEST_F(DialogTest, ADialogThatGoesAwayUnclosedGivesUpTheBackKey) {
    const auto parent = Show(Instant);
    const auto child = Show(Instant, parent.get());
    // The dialog dies at the end of this statement and has to give up the back key then.
    std::make_shared<CountingDialog>()->Show(Instant); // never on a stage
    // Takes the child along, so neither dialog may answer the key, which then sends the app to the
    // back.
    parent->RemoveFromContainer();
    Back();
    EXPECT_EQ(services().device().movesToBack, 1);
}

TEST_F(DialogTest, ButtonsDoNothingFromHideOn) {
    const auto dialog = Show(Instant);
    Tap(*dialog);
    Press({0, 0});
    Step();
    // The button is held while the dialog starts to close, so neither this release nor the later
    // tap counts. The 1 comes from the first tap.
    dialog->Hide(SlideUp);
    Release();
    Step();
    Tap(*dialog);
    EXPECT_EQ(dialog->taps, 1);

    StepSeconds(0.5);
    // SlideUp left the dialog at y = -568. Showing it again makes its buttons work again.
    dialog->SetY(0);
    dialog->Show(Instant);
    Tap(*dialog);
    EXPECT_EQ(dialog->taps, 2);
}

TEST_F(DialogTest, TheBackdropSwallowsTouchesUnlessThereIsNone) {
    const auto below = Show(Instant);
    // Moves the lower button out from under the upper one, so that only the backdrop can stop the
    // tap.
    below->SetY(200);
    const auto dialog = Show(Instant);
    Tap(*below);
    EXPECT_EQ(below->taps, 0);

    // Shown again after the change, so that the dialog goes without its backdrop.
    dialog->SetDarkenBackground(false);
    dialog->Show(Instant);
    Tap(*below);
    EXPECT_EQ(below->taps, 1);
}

TEST_F(DialogTest, ABackdropOnAnotherStageGoesWithItsDialog) {
    engine::Stage& other = engine::Scene::instance().AddStage("other");
    const auto closed = Show(Instant);
    const auto removed = Show(Instant);
    // The backdrops no longer share a parent with their dialogs, so closing or removing a dialog
    // must take its backdrop away explicitly.
    other.AddChild(closed->darkener());
    other.AddChild(removed->darkener());

    closed->Hide(Instant);
    removed->RemoveFromContainer();
    Step();
    EXPECT_TRUE(other.children().empty());
}

} // namespace
} // namespace gulpo::test
