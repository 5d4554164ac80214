/*
 * Checks who receives a touch when several targets lie under it. Buttons append their names to
 * `heard` when released, and a pad that claims what reaches it records what the buttons let
 * through. Touches are fed to the headless engine and handled when it steps. Together they show
 * that one target keeps a touch from its beginning to its end, even when the pointer moves away or
 * the target turns inert.
 */
#include <gtest/gtest.h>

#include "platform/scene/button.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

/// Claims every touch that reaches it.
class Pad final : public engine::Container {
public:
    Pad() { EnableSingleTouch(); }

    bool HandleSingleTouchBegan(const engine::Touch& touch) override {
        touches.push_back(touch);
        return true;
    }
    void HandleSingleTouchMoved(const engine::Touch& touch) override { touches.push_back(touch); }
    void HandleSingleTouchEnded(const engine::Touch& touch) override { touches.push_back(touch); }
    void HandleSingleTouchCanceled(const engine::Touch& touch) override { touches.push_back(touch); }

    std::vector<engine::Touch> touches;
};

// Also a Trackable, because the signals' handlers need a subscriber to be tied to.
class Touch : public testing::Test, public engine::Trackable {
protected:
    std::shared_ptr<engine::Button> AddButton(engine::Container& parent, const char* name) {
        auto button = parent.Add<engine::Button>("Blank");
        button->sprite().SetSize(40, 40);
        button->data = name;
        // The handler reads the name from the button that it is given, so the text shows which one
        // was really released.
        button->Released.Connect(this, [this](engine::Button& released) { heard += released.data; });
        button->ReleasedOutside.Connect(this, [this] { heard += "outside"; });
        return button;
    }

    std::string TapCenter() {
        heard.clear();
        engine.Tap({0, 0});
        return heard;
    }

    HeadlessEngine engine;
    std::string heard;
};

TEST_F(Touch, GoesToTheFrontMostTargetThatCanTakeIt) {
    const auto parent = AddButton(engine.stage(), "parent");
    const auto child = AddButton(*parent, "child");
    const auto sibling = AddButton(engine.stage(), "sibling");
    const auto upper = AddButton(engine::Scene::instance().AddStage("upper"), "upper");

    // Transparent buttons still take touches. Hidden, zero-sized and disabled ones let them pass
    // to the next target behind: a later sibling before an earlier one, and a child before its
    // parent.
    upper->SetAlpha(0);
    EXPECT_EQ(TapCenter(), "upper");
    upper->SetVisible(false);
    EXPECT_EQ(TapCenter(), "sibling");
    sibling->SetScale(0);
    EXPECT_EQ(TapCenter(), "child");
    child->SetEnabled(false);
    EXPECT_EQ(TapCenter(), "parent");
}

TEST_F(Touch, StaysWithWhoeverClaimedItAndOnTheScreen) {
    // Added before the button and therefore behind it; the pad gets a touch only where the button
    // does not claim it.
    const auto pad = engine.stage().Add<Pad>();
    AddButton(engine.stage(), "button");

    engine.Press({0, 0});
    // The button reaches 20 points from the centre, so the release at 100 counts as outside. The
    // pad hears nothing there, since the button already owns the touch.
    engine.Move({100, 0});
    engine.Release();
    engine.Step();
    EXPECT_EQ(heard, "outside");
    EXPECT_TRUE(pad->touches.empty());

    engine.Press({100, 0});
    engine.Move({5000, -5000});
    // Losing the focus cancels the touch in progress, so no release is needed.
    engine.application().NotifyFocus(false);
    engine.Step();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(pad->touches.size(), 3);
    // The far position is clamped to the corner of a screen of 320 by 568 points, half of each
    // from the centre.
    EXPECT_EQ(pad->touches[1].position, engine::Vec2(160, -284));
    EXPECT_EQ(pad->touches[2].phase, engine::TouchPhase::Canceled);
}

TEST_F(Touch, AnInertButtonSwallowsItEvenInTheMiddleOfAPress) {
    const auto pad = engine.stage().Add<Pad>();
    const auto dialog = engine.stage().Add<engine::Container>();
    AddButton(*dialog, "button");

    engine.Press({0, 0});
    engine.Step();
    // The button already holds the press. Its release is now silent, and the tap that follows is
    // swallowed as well instead of falling through to the pad.
    dialog->SetInert(true);
    engine.Release();
    engine.Step();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(TapCenter(), "");
    EXPECT_TRUE(pad->touches.empty());
}

TEST_F(Touch, OnlyTheOverlayHearsAnythingWhileInputIsOff) {
    engine::Scene& scene = engine::Scene::instance();
    AddButton(engine.stage(), "game");
    scene.SetTouchEnabled(false);
    EXPECT_EQ(TapCenter(), "");

    AddButton(scene.overlayStage(), "sheet");
    EXPECT_EQ(TapCenter(), "sheet");

    // Assigns rather than appends, since `heard` still contains the name of the sheet.
    scene.OverlayBackPressed.Connect(this, [this] { heard = "back"; });
    engine.PressBack();
    engine.Step();
    EXPECT_EQ(heard, "back");
    // The overlay used up the key, so the game must not see it too.
    EXPECT_FALSE(engine::Input::instance().backKeyReleased());
}

} // namespace
} // namespace gulpo::test
