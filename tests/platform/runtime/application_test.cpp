/*
 * Checks what a frame and a relaunch do, mostly by letting observers append words to one string
 * and comparing the whole text. Components, nodes, listeners, tasks and tweens write into the same
 * string, so its order is the order in which the engine ran them. A string that observers write to
 * is declared before the engine, so it outlives whatever still writes while the engine is torn
 * down. The other tests check the clock, the frame pacer and the paths of resources.
 */
#include <gtest/gtest.h>

#include "platform/runtime/application.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/frame_pacer.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time.h"
#include "platform/scene/container.h"
#include "platform/scene/tween.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

// Appends one word for each callback. `disable` has no trailing space because it ends the expected
// text.
class Diary final : public engine::Component {
public:
    explicit Diary(std::string& entries) : _entries(entries) {}

    void Awake() override { _entries += "awake "; }
    void OnEnable() override { _entries += "enable "; }
    void Start() override { _entries += "start "; }
    void Update() override { _entries += "update "; }
    void OnApplicationFocus(bool /*hasFocus*/) override { _entries += "focus "; }
    void OnApplicationPause(bool /*paused*/) override { _entries += "pause "; }
    void OnDisable() override { _entries += "disable"; }

private:
    std::string& _entries;
};

/// Writes down each step of a frame that it takes part in, and claims every touch.
class Witness final : public engine::Container {
public:
    explicit Witness(std::string& entries) : _entries(entries) {
        EnableSingleTouch();
        ListenForPreUpdate([this] { _entries += "pre "; });
        ListenForUpdate([this] { _entries += "update "; });
        ListenForLateUpdate([this] { _entries += "late "; });
    }
    ~Witness() override { _entries += "released"; }

    bool HandleSingleTouchBegan(const engine::Touch& /*touch*/) override {
        _entries += "touch ";
        return true;
    }

private:
    std::string& _entries;
};

// The pointer is copied into the coroutine's frame, so the string must live as long as the task
// may run.
engine::Task WriteDown(std::string* entries) {
    while (true) {
        *entries += "task ";
        co_await engine::NextFrame{};
    }
}

engine::Task CountForever(int* steps) {
    while (true) {
        ++*steps;
        co_await engine::NextFrame{};
    }
}

// The variable is handed over by reference inside its own initializer, which is allowed because
// its storage already exists. A relaunch sets it back to 7.
int launchLocal = engine::Resettable(launchLocal, 7);

TEST(Application, TakesAComponentThroughItsLife) {
    std::string entries;
    HeadlessEngine engine;
    engine.application().AddComponent<Diary>(entries);
    engine.Step(2);
    // Relaunching ends the old components, which adds the closing `pause disable`.
    engine.Relaunch();
    EXPECT_EQ(entries, "awake enable start focus update update pause disable");
}

TEST(Application, AFrameTakesItsStepsInOrderAndReleasesWhatWasRemovedLast) {
    std::string entries;
    HeadlessEngine engine;
    engine.application().AddComponent<Diary>(entries);
    auto witness = engine.stage().Add<Witness>(entries);
    engine::StartTask(*witness, WriteDown(&entries));
    // Shorter than a frame, so the tween starts and completes within the one step that is checked.
    engine::Tween(*witness, engine::TweenProperty::X, 1, 0.001f, {.onComplete = [&] { entries += "tween "; }});
    // A raw pointer is captured because the node holds this listener; a shared pointer would keep
    // the node alive through itself.
    witness->ListenForLateUpdate([&entries, removed = witness.get()] {
        removed->RemoveFromContainer();
        entries += "removed ";
    });
    // Leaves the stage as the owner, so that removal really ends the node. It is released after
    // the last listener has returned.
    witness.reset();
    engine.Press({0, 0});

    // Drops what was written during the setup: the component's `awake enable` and the task's first
    // step, which runs as soon as the task starts.
    entries.clear();
    engine.Step();
    EXPECT_EQ(entries, "start focus update task touch pre update tween late removed released");
}

TEST(Application, StepsATaskOnceAFrameWhileItsOwnerLives) {
    HeadlessEngine engine;
    auto owner = std::make_unique<engine::Trackable>();
    int steps = 0;
    engine::StartTask(*owner, CountForever(&steps));
    engine.Step(2);
    owner.reset();
    engine.Step(2);
    // One step at the start and one in each of the two frames; the frames after the owner's death
    // add none.
    EXPECT_EQ(steps, 3);
}

TEST(Application, ARelaunchStartsFromFreshProcessState) {
    HeadlessEngine engine;
    launchLocal = 1;
    engine::Singleton<std::string>::Get() = "stale";
    engine.Step();
    engine.Relaunch();
    EXPECT_EQ(launchLocal, 7);
    EXPECT_EQ(engine::Singleton<std::string>::Get(), "");
    EXPECT_EQ(engine::Time::timeSinceStart(), 0);
}

TEST(Application, AStallCountsAsATenthOfASecondAndIsSmoothedOut) {
    HeadlessEngine engine;
    engine.Step(10);
    // A single frame of five seconds. The frame time is capped at 0.1, and the ten regular frames
    // before it hold the smoothed value below half of that.
    engine.application().Update(5);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.1f);
    EXPECT_LT(engine::Time::smoothDeltaTime(), 0.05f);
}

TEST(Application, ThePacerNeverRunsAheadOfItsRate) {
    engine::FramePacer pacer;
    double elapsed = 0;
    for (int frame = 0; frame < 10; ++frame) {
        elapsed += pacer.WaitForNextFrame(200);
    }
    // Ten frames at 200 a second take at least 10 / 200 = 0.05 seconds; the limit is a little
    // lower to allow for rounding.
    EXPECT_GE(elapsed, 0.0499);
}

TEST(Application, AResourcePathCannotLeaveTheAssets) {
    const HeadlessEngine engine;
    EXPECT_TRUE(engine::Assets::LoadText("Languages/English"));
    EXPECT_FALSE(engine::Assets::LoadText("Atlases/../../CMakeCache"));
    // An absolute path is refused even though it points at the resource that the first check
    // loads.
    EXPECT_FALSE(engine::Assets::LoadText((engine::Assets::folder() / "Languages/English").string()));
}

} // namespace
} // namespace gulpo::test
