/*
 * Checks how nodes are updated, moved and animated, with the engine stepped by hand. Tracer nodes
 * append a letter in their update, so the text of a frame shows who ran and in which order. The
 * tests then change the tree, before a frame or in the middle of one, and compare the next text.
 * Coordinates, tweens and the scroller are checked by numbers instead.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/scene/scroller.h"
#include "platform/scene/tween.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::Container;
using engine::TweenProperty;

class Scene : public testing::Test {
protected:
    // The listener is attached before the node joins its parent, so a tracer can be built in a
    // tree that is off stage and stay silent there.
    std::shared_ptr<Container> AddTracer(Container& parent, char name) {
        auto node = std::make_shared<Container>();
        node->ListenForUpdate([this, name] { trace += name; });
        parent.AddChild(node);
        return node;
    }

    std::string TraceOfAFrame() {
        trace.clear();
        engine.Step();
        return trace;
    }

    HeadlessEngine engine;
    std::string trace;
};

TEST_F(Scene, ListenersRunOnStageOnlyByPhaseAndInTheOrderTheyJoined) {
    const auto root = std::make_shared<Container>();
    const auto first = AddTracer(*root, 'a');
    const auto second = AddTracer(*root, 'b');
    root->ListenForLateUpdate([&] { trace += '>'; });
    root->ListenForUpdate([&] { trace += 'r'; });
    second->ListenForPreUpdate([&] { trace += '<'; });
    EXPECT_EQ(TraceOfAFrame(), "");

    engine.stage().AddChild(root);
    // Moving to the front changes the drawing order but not the update order, so `a` still runs
    // before `b`.
    first->MoveToFront();
    EXPECT_EQ(TraceOfAFrame(), "<rab>");

    // A new parent makes the node leave and join again, which puts it behind `b`.
    engine.stage().AddChild(first);
    second->StopListening(engine::FramePhase::PreUpdate);
    EXPECT_EQ(TraceOfAFrame(), "rba>");
}

TEST_F(Scene, ANodeMayRemoveItsWholeTreeInTheMiddleOfItsUpdate) {
    // Held weakly, so the stage is the dialog's sole lasting owner and the test can see when it is
    // destroyed.
    std::weak_ptr<Container> dialog = AddTracer(engine.stage(), 'd');
    Container* closer = AddTracer(*dialog.lock(), 'c').get();
    // The dialog leaves the stage while its child is being updated. It must survive until the
    // listener is through, hence the `!`. The removed `x` is skipped, and the new `n` waits for
    // the next frame.
    closer->ListenForUpdate([&] {
        closer->container()->RemoveFromContainer();
        closer->SetX(1);
        trace += dialog.expired() ? "gone" : "!";
        AddTracer(engine.stage(), 'n');
    });
    AddTracer(*dialog.lock(), 'x');
    AddTracer(engine.stage(), 'z');

    EXPECT_EQ(TraceOfAFrame(), "dc!z");
    EXPECT_TRUE(dialog.expired());
    EXPECT_EQ(TraceOfAFrame(), "zn");
}

// The point (1, 0) is (6, 0) in the parent, a clockwise quarter turn makes it (0, -6), and the
// parent's position makes it (10, -6). Global space also doubles that for the stage's scale.
TEST_F(Scene, StageSpaceLeavesOutTheStagesOwnScale) {
    engine.stage().SetScale(2);
    const auto parent = engine.stage().Add<Container>();
    parent->SetPosition(10, 0);
    parent->SetRotation(90);
    const auto child = parent->Add<Container>();
    child->SetPosition(5, 0);

    EXPECT_LT(glm::distance(child->LocalToStage({1, 0}), {10, -6}), 1e-4f);
    EXPECT_LT(glm::distance(child->LocalToGlobal({1, 0}), {20, -12}), 1e-4f);
    EXPECT_LT(glm::distance(child->StageToLocal({10, -6}), {1, 0}), 1e-4f);
    EXPECT_NEAR(child->globalRotation(), 90, 1e-3);
}

TEST_F(Scene, ATweenStartsFromTheValueAfterItsDelayAndCompletesOnce) {
    const auto node = engine.stage().Add<Container>();
    const auto square = [](float t) { return t * t; };
    engine::Tween(*node, TweenProperty::X, 200, 1,
                  {.delay = 0.5f, .ease = square, .onComplete = [&] { trace += '.'; }, .removeWhenDone = true});
    engine.StepSeconds(0.25);
    node->SetX(100);
    engine.StepSeconds(0.75);
    // After one second, 0.5 of the tween has run, which the ease squares to 0.25. From 100, the
    // value set during the delay, that gives 100 + 0.25 * 100 = 125; from 0 it would be 50.
    EXPECT_NEAR(node->x(), 125, 0.1);

    engine.StepSeconds(1);
    EXPECT_EQ(node->x(), 200);
    EXPECT_EQ(trace, ".");
    EXPECT_FALSE(node->isOnStage());
}

TEST_F(Scene, ATweenEndsSilentlyWithItsNode) {
    auto node = std::make_shared<Container>();
    // The callback fails the test if it runs at all, although far more than the tween's 0.1
    // seconds go by.
    engine::Tween(*node, TweenProperty::Alpha, 0, 0.1f, {.onComplete = [] { FAIL(); }});
    engine.Step();
    node.reset();
    engine.StepSeconds(1);
}

TEST_F(Scene, AScrollerCoastsAfterAFlickAndSpringsBackInsideItsBounds) {
    engine::Scroller scroller(0, -1000, 0);
    // The engine steps first, so that the scroller's update sees the new frame's time.
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            engine.Step();
            scroller.Update();
        }
    };
    scroller.BeginDrag(0);
    for (int frame = 1; frame <= 10; ++frame) {
        scroller.UpdateDrag(10.0f * static_cast<float>(frame));
        run(1);
    }
    scroller.EndDrag(100);
    // The position moves against the finger: dragging by 100 gives -100. Letting go adds nothing
    // yet; the coasting comes with the updates.
    EXPECT_EQ(scroller.pos(), -100);
    run(180);
    EXPECT_NEAR(scroller.pos(), -250, 25);

    scroller.BeginDrag(0);
    // Without resistance, this would take the position from about -250 to about 200, well past the
    // bound at 0.
    scroller.UpdateDrag(-450);
    run(30);
    EXPECT_GT(scroller.pos(), 0);
    EXPECT_LT(scroller.pos(), 100) << "it resists beyond a bound";
    scroller.EndDrag(-450);
    run(60);
    EXPECT_EQ(scroller.pos(), 0);
}

} // namespace
} // namespace gulpo::test
