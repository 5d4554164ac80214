/*
 * Runs page transitions with pages that write their life cycle into a shared string, so a test can
 * check both the order of the steps and the places of the pages. The old page starts on the stage
 * and the new one does not, as adding it is up to the transition. Time passes only through the
 * updates a test makes.
 */
#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/ui_harness.h"
#include "ui/pages/transition.h"
#include "ui/pages/transition_slide.h"

namespace gulpo::test {
namespace {

/// Writes down each step of its life, which all have to happen on a stage.
class RecordingPage final : public Page {
public:
    RecordingPage(std::string name, std::string& record)
        : Page(PageTypes::None), _name(std::move(name)), _record(record) {}

    void Start() override { Note("start"); }
    void Begin() override { Note("begin"); }
    void Destroy() override { Note("destroy"); }

private:
    void Note(const std::string& step) {
        // Catches a step that comes before the page is added or after it is removed.
        EXPECT_TRUE(isOnStage()) << step;
        _record += step + " " + _name + ";";
    }

    std::string _name;
    std::string& _record;
};

class TransitionTest : public testing::Test, public UiHarness {
protected:
    // Declared before the pages, which hold a reference to it, so that it is destroyed after them.
    std::string record;
    std::shared_ptr<Page> oldPage = Add<RecordingPage>("old", record);
    std::shared_ptr<Page> newPage = std::make_shared<RecordingPage>("new", record);
};

TEST_F(TransitionTest, AnInstantOneNeedsNoOldPage) {
    engine::Stage& pages = engine::Scene::instance().AddStage("pages");
    TransitionInstant transition(nullptr, newPage);
    transition.SetAddToStage(&pages);
    // Updates of no length are enough, because nothing here waits for time to pass.
    transition.Update(0);
    transition.Update(0);
    EXPECT_EQ(record, "start new;begin new;");
    EXPECT_EQ(newPage->stage(), &pages);
    EXPECT_TRUE(transition.done());
}

TEST_F(TransitionTest, ACrossFadeSwapsThePagesWhileTheyAreCovered) {
    const auto fade = Add<TransitionCrossFade>(oldPage, newPage, engine::BLACK);
    fade->Update(0.25f);
    // The pages draw nothing themselves, so the first quad is the black cover.
    EXPECT_NEAR(DrawnQuads().at(0).colors[0].a, 0.5, 0.01);
    EXPECT_EQ(record, "");

    fade->Update(0.25f);
    EXPECT_EQ(DrawnQuads().at(0).colors[0].a, 1);
    // The swap has to wait for the full cover at 0.5 seconds, or it would be seen.
    EXPECT_FALSE(oldPage->isOnStage());
    fade->Update(0.25f);
    EXPECT_EQ(record, "destroy old;start new;");
    EXPECT_FALSE(fade->done());
    fade->Update(0.25f);
    EXPECT_TRUE(fade->done());
}

TEST_F(TransitionTest, ACrossFadeSkipsNoStepInAStall) {
    TransitionCrossFade fade(oldPage, newPage, engine::BLACK);
    fade.Update(0.4f);
    // This single update runs from 0.4 to 1.1, past both the middle and the end, and still has to
    // do each step in order.
    fade.Update(0.7f);
    EXPECT_EQ(record, "destroy old;start new;begin new;");
}

TEST_F(TransitionTest, SlidesMoveBothPagesEdgeToEdge) {
    TransitionSlideUp up(oldPage, newPage, true);
    // One screen height below the middle, so that the pages touch while they move: halfway they
    // stand at 284 and -284.
    EXPECT_EQ(newPage->y(), -568);
    EXPECT_EQ(stage().IndexOf(*newPage), 0u);
    up.Update(0.5f);
    EXPECT_NEAR(oldPage->y(), 284, 0.01);
    EXPECT_NEAR(newPage->y(), -284, 0.01);
    up.Update(0.6f);
    // The update overshoots the second by 0.1, but the page must stop exactly at 0.
    EXPECT_EQ(newPage->y(), 0);
    EXPECT_EQ(record, "start new;begin new;destroy old;");

    const TransitionSlideDown down(newPage, oldPage, false);
    EXPECT_EQ(oldPage->y(), 568);
}

} // namespace
} // namespace gulpo::test
