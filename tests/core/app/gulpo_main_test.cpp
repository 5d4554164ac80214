/*
 * Runs the whole game without a real device and checks what its main object does at launch,
 * between pages, on closing and during play. A GameHarness starts the game and moves it on by
 * frames or seconds, and the tests then read the results from the main object and from singletons
 * such as Stats, Settings and Prefs. Whatever the launch is to find, such as a device model or an
 * old build number, has to be set before the first Step.
 */
#include <gmock/gmock.h>

#include "core/app/gulpo_main.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/splatters/splatters.h"
#include "platform/audio/audio.h"
#include "platform/device/screen.h"
#include "platform/online/analytics.h"
#include "platform/runtime/process_state.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/storage/prefs.h"
#include "platform/trails/trail_effect.h"
#include "support/game_harness.h"

namespace gulpo::test {
namespace {

GulpoMain& Main() {
    return GulpoMain::instance();
}

// Counts the sessions started and drops the events, so a test can tell whether analytics began at
// all.
class CountingAnalytics final : public engine::Analytics {
public:
    void StartSession(std::string_view /*apiKey*/, bool /*logging*/) override { ++sessions; }
    void LogEvent(std::string_view /*name*/, const std::vector<engine::AnalyticsField>& /*fields*/) override {}

    int sessions = 0;
};

TEST(GulpoMain, FadesFromTheLoadingPageToOneGamePage) {
    GameHarness game(ReturningPlayer());
    game.Step();
    // Kept to show at the end that the page on stage is this same object, not a second one made by
    // the ignored request.
    const Page* page = Main().currentPage();
    ASSERT_EQ(Main().currentPageType(), PageTypes::GamePage);
    // The game page is already the current one while the loading page fades, but it is not yet on
    // stage.
    EXPECT_FALSE(page->isOnStage());

    Main().GoToPage(PageTypes::LoadingPage); // ignored during the fade
    game.StepSeconds(1.1);
    EXPECT_FALSE(Main().isChangingPage());
    ASSERT_EQ(GulpoMain::stagePages->children().size(), 1u);
    EXPECT_EQ(GulpoMain::stagePages->children().front().get(), page);
}

// Either answer opens touch input; a session starts only after a yes.
TEST(GulpoMain, TouchesAndAnalyticsWaitForTheConsentAnswer) {
    for (const bool allowed : {false, true}) {
        const auto analytics = std::make_shared<CountingAnalytics>();
        // The counter must be in place before the game starts, or a session begun at launch would
        // go unseen. It is declared before the harness and so outlives it.
        GameHarness game({.beforeStart = [&] { engine::Singleton<engine::Analytics>::Set(analytics); }});
        game.StepSeconds(2);
        EXPECT_FALSE(engine::Scene::instance().isTouchEnabled());
        EXPECT_EQ(analytics->sessions, 0);

        game.AnswerConsent(allowed);
        game.WaitUntil("touch input", [] { return engine::Scene::instance().isTouchEnabled(); });
        EXPECT_EQ(analytics->sessions, allowed ? 1 : 0);
    }
}

TEST(GulpoMain, ClosingTheWindowSavesAndTheNextLaunchAppliesTheSettings) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    // Nothing here saves these values; the relaunch has to do that when it closes the game.
    Stats::instance().diamondsBalance = 42;
    Settings::instance().language = "Japanese";
    Settings::instance().soundFxOn = false;
    Settings::instance().qualityLevel = QualityLevel::Low;

    game.Relaunch();
    // A close this early must not write empty defaults over the good records of the first one.
    game.Relaunch(); // closed before anything was loaded
    game.Step();
    EXPECT_EQ(Stats::instance().diamondsBalance, 42);
    EXPECT_EQ(TextManager::GetInstance().language(), "Japanese");
    EXPECT_EQ(Defines::lineSpacing, 1);
    EXPECT_EQ(engine::Audio::instance().CategoryVolume("Sound FXs"), 0);
    // The quality level is not carried over: it was set to Low, and is High again after the
    // launch.
    EXPECT_EQ(Settings::instance().qualityLevel, QualityLevel::High);
}

// The two builds lie on either side of the limit: 19 is wiped, 20 keeps its 42 diamonds. The
// splatter survives in both cases, and the current build number is written in both.
TEST(GulpoMain, RecordsOfABuildBelowTwentyAreWiped) {
    for (const int build : {19, 20}) {
        GameHarness game(ReturningPlayer([] {
            Stats::instance().diamondsBalance = 42;
            Splatters::instance().AddSplatter(0, 100, 0, 1, 1, Splatter::FIRST_TYPE, GameModes::Normal, 0);
            Splatters::Save();
        }));
        engine::Prefs::instance().SetInt("Last_version_played", build);
        game.Step();
        EXPECT_EQ(game.HasLogged("clean slate"), build == 19);
        EXPECT_EQ(Stats::instance().diamondsBalance, build == 19 ? 0 : 42);
        EXPECT_EQ(Splatters::instance().splatters.size(), 1);
        EXPECT_EQ(engine::Prefs::instance().GetInt("Last_version_played"), 56);
        EXPECT_FALSE(engine::Prefs::instance().HasKey("First_version_played"));
    }
}

// The limit for the highest scale is a texture size of 4096, so 4095 already drops from 4 to 2.
// The named Amazon model gets 2 in spite of its 8192, and the small screen gets 1.
TEST(GulpoMain, ScalesForTheScreenAndWhatTheDeviceCanAfford) {
    struct Row {
        int width;
        int height;
        std::string model;
        int maxTextureSize;
        float scale;
        float clippedWidth;
    };
    for (const Row& row : std::vector<Row>{{1080, 1920, "Phone", 4096, 4, 240},
                                           {1080, 1920, "Phone", 4095, 2, 300},
                                           {1080, 1920, "Amazon KFAPWI", 8192, 2, 300},
                                           {250, 480, "Phone", 4096, 1, 220}}) {
        GameHarness game(ReturningPlayer(nullptr, {.pixelWidth = row.width, .pixelHeight = row.height}));
        game.services().device().modelName = row.model;
        game.services().device().textureSizeLimit = row.maxTextureSize;
        game.Step();
        EXPECT_EQ(engine::Screen::resolutionLevel().displayScale, row.scale);

        const engine::Camera& camera = *Main().clippedGuiCamera;
        EXPECT_FALSE(camera.enabled);
        // The viewport is a fraction of the screen, so it is multiplied back to pixels: 240 of
        // 1080 is about 0.222.
        EXPECT_FLOAT_EQ(camera.viewport.width * engine::Screen::width(), row.clippedWidth);
        EXPECT_FLOAT_EQ(camera.viewport.center().x, 0.5f);
    }
}

TEST(GulpoMain, AFlashRunsToItsEndBeforeAnotherStarts) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    Main().FlashRed();
    // Holding the sprite lets the test look at it after it has left the stage.
    const auto flash = std::dynamic_pointer_cast<engine::Sprite>(GulpoMain::stageTransition->children().back());
    game.Step(3);
    Main().Flash();
    // Three frames in, the white flash is refused and the red one keeps its colour.
    EXPECT_EQ(flash->color(), engine::Color(1, 0.2f, 0.2f, 1));
    game.Step(3);
    EXPECT_FALSE(flash->isOnStage());

    Main().Flash();
    game.Step(6);
    // The same sprite is used again, and white lasts longer than red: red was gone after six
    // frames, white is still there.
    EXPECT_TRUE(flash->isOnStage());
    EXPECT_EQ(flash->color(), engine::WHITE);
}

TEST(GulpoMain, ScreenshotModeSlowsTheClockWhileTheFingerIsDown) {
    GameHarness game(ReturningPlayer());
    game.WaitForMenu();
    Core::screenshotMode = true;
    game.Step();
    EXPECT_NEAR(Core::time, 1.0 / 60, 1e-4);
    game.Press(GameHarness::THUMB);
    game.Step(2);
    // A tenth of the normal frame time of 1/60 second.
    EXPECT_NEAR(Core::time, 1.0 / 600, 1e-5);
}

TEST(GulpoMain, AnUnknownTrailIsLoggedAndReplaced) {
    GameHarness game(ReturningPlayer());
    game.Step();
    Main().CreateTrail("Blue");
    // Has to be asked before the next call, because the log keeps its lines.
    EXPECT_FALSE(game.HasLogged("Trail Prefab not found"));
    EXPECT_TRUE(Main().CreateTrail("Diamond")); // not one of the player's
    EXPECT_TRUE(game.HasLogged("WARNING: Trail Prefab not found: Diamond"));
}

} // namespace
} // namespace gulpo::test
