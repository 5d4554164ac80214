/*
 * Follows a share from the request to the share sheet, with a recording sheet in place of the real
 * one. The fixture drives the manager's Update itself, one call before each frame, until it is
 * idle again. The tests then look at what was recorded, how long it took and whether touches got
 * through meanwhile.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/app/gulpo_main.h"
#include "platform/online/share_sheet.h"
#include "platform/runtime/process_state.h"
#include "platform/scene/button.h"
#include "platform/scene/scene.h"
#include "services/sharing/social_manager.h"
#include "support/ui_harness.h"

namespace gulpo::test {
namespace {

struct RecordingShareSheet final : engine::ShareSheet {
    void Share(const engine::ShareContent& content) override { shared.push_back(content); }
    std::vector<engine::ShareContent> shared;
};

class Sharing : public testing::Test {
protected:
    Sharing() {
        engine::Singleton<engine::ShareSheet>::Set(sheet);
        GulpoMain::stageTransition = &engine::Scene::instance().AddStage("transition");
    }

    /// How many seconds the sequence takes.
    double RunToIdle() {
        double seconds = 0;
        // The limit of 20 seconds turns a sequence that never ends into a failed expectation
        // instead of a hang.
        for (; social.state() != SocialManagerStates::Idle && seconds < 20; seconds += UiHarness::FRAME_TIME) {
            social.Update(static_cast<float>(UiHarness::FRAME_TIME));
            ui.Step();
        }
        return seconds;
    }

    // Must stay the first member, since the file's path below is taken from it during
    // construction.
    UiHarness ui;
    std::shared_ptr<RecordingShareSheet> sheet = std::make_shared<RecordingShareSheet>();
    SocialManager& social = SocialManager::instance();
    std::filesystem::path file = ui.dataFolder() / "gulpo.png";
};

TEST_F(Sharing, SendsAFreshUndarkenedPictureOfTheScreen) {
    ui.Add<engine::Sprite>("Blank")->SetSize(100, 100);
    std::ofstream(file) << "an old picture";
    social.Share("Beat that", ShareTypes::Normal);
    // The old file is gone as soon as sharing starts, so a picture found later has to be a new
    // one.
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_NEAR(RunToIdle(), 1.55, 0.05);
    ASSERT_EQ(sheet->shared.size(), 1);
    EXPECT_EQ(sheet->shared[0].text, "Beat that");
    EXPECT_EQ(sheet->shared[0].subject, "Gulpo");
    EXPECT_EQ(sheet->shared[0].image, file);

    const engine::Image picture = engine::Image::LoadPng(file).value();
    EXPECT_EQ(picture.height, 1136);
    // The sprite is there to give a bright background, so a dimming layer caught in the picture
    // would pull the red below 0.98.
    EXPECT_GT(picture.ColorAt(250, 500).r, 0.98f);
}

TEST_F(Sharing, GoesAheadWithoutAPictureThatCannotBeWritten) {
    // A folder that is not empty takes the picture's name, so no file can be written there. The
    // sequence then waits about 11 seconds, against 1.55 with a picture, and shares the text
    // alone.
    std::filesystem::create_directories(file / "in the way");
    social.Share("Beat that", ShareTypes::Normal);
    EXPECT_NEAR(RunToIdle(), 11.05, 0.05);
    ASSERT_EQ(sheet->shared.size(), 1);
    EXPECT_FALSE(sheet->shared[0].image);
}

TEST_F(Sharing, TakesEveryTouchUntilItIsOver) {
    const auto button = ui.Add<engine::Button>("Button");
    int presses = 0;
    button->Pressed.Connect(button.get(), [&] { ++presses; });

    social.Share("One", ShareTypes::Normal);
    social.Share("Two", ShareTypes::Normal);
    ui.StepSeconds(0.5);
    ui.Tap(*button);
    EXPECT_EQ(presses, 0);

    // Neither share has reached the sheet by now, and after the cancellation neither may.
    social.SharingCancelled();
    RunToIdle();
    ui.StepSeconds(0.5);
    ui.Tap(*button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(social.shareResult, ShareResult::Cancelled);
    EXPECT_TRUE(sheet->shared.empty());
}

} // namespace
} // namespace gulpo::test
