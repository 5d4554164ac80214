/*
 * Runs the start-up sequence, from the saved settings to the request for the first page. `Start`
 * publishes the instance, loads the settings, prepares sound and puts the consent question, then
 * goes on to resolution levels, services and stages without waiting for an answer. The answer
 * arrives in a static callback, which decides on analytics and turns touches back on. Stages and
 * cameras are tied by layer number: a camera draws the stages whose layer is in its mask, and its
 * depth decides what it covers.
 */
#include <algorithm>
#include <array>

#include "core/app/gulpo_main.h"
#include "core/records/settings.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/device/settings.h"
#include "platform/online/analytics.h"
#include "platform/runtime/application.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "services/ads/ads_manager.h"
#include "services/consent/gdpr_consent_popup_window.h"
#include "services/gifts/free_gift_manager.h"
#include "services/rating/rate_manager.h"
#include "services/scores/scores_and_achievements_manager.h"

namespace gulpo {

namespace {

constexpr int TARGET_FRAME_RATE = 60;

// These are bit positions in a 32-bit culling mask, so they must stay within 0..31, and two
// cameras with the same number would both draw its stages.
constexpr int DEFAULT_LAYER = 0;
constexpr int GUI_LAYER = 5;
constexpr int CLIPPED_GUI_LAYER = 8;
constexpr int TRANSITION_LAYER = 9;
constexpr float MAX_CLIPPED_GUI_WIDTH = 300;

/// The atlas at four pixels to a point takes a texture of this size, which these tablets cannot afford.
constexpr int LARGEST_ATLAS_SIZE = 4096;
constexpr std::array<std::string_view, 4> MODELS_WITHOUT_LARGEST_ATLAS{"Amazon KFTHWA", "Amazon KFTHWI",
                                                                       "Amazon KFAPWA", "Amazon KFAPWI"};

// The last level is offered only if the model is not listed and the device takes textures of 4096.
// One that reports 2048 gets the first four levels.
std::vector<engine::ResolutionLevel> ResolutionLevels() {
    std::vector<engine::ResolutionLevel> levels{
        {480, 1, 1, "_Scale1"}, {960, 2, 2, "_Scale2"}, {1136, 2, 2, "_Scale2"}, {1024, 2, 2, "_Scale2"}};
    const std::string model = engine::Device::instance().model();
    if (std::ranges::count(MODELS_WITHOUT_LARGEST_ATLAS, model) == 0 &&
        GulpoMain::GetMaxTextureSize() >= LARGEST_ATLAS_SIZE) {
        levels.push_back({1920, 4, 4, "_Scale4"});
    }
    engine::Log("{}", model);
    return levels;
}

void StartServices() {
    ScoresAndAchievementsManager::instance().Start();
    AdsManager::instance().Init();
    RateManager::instance().Init();
    FreeGiftManager::instance().ClearNotifications();
}

// The pointer stays valid only as long as the scene keeps the stage.
engine::Stage* AddStage(std::string name, int layer) {
    engine::Stage& stage = engine::Scene::instance().AddStage(std::move(name));
    stage.SetLayer(layer);
    return &stage;
}

/// A camera that draws one layer over what the scene's own camera has drawn.
engine::Camera& AddCamera(std::string name, int layer, int depthAboveScene) {
    engine::Scene& scene = engine::Scene::instance();
    engine::Camera& camera = scene.AddCamera(std::move(name));
    // One bit per layer: layer 5 gives the mask 32, so this camera skips every other layer.
    camera.cullingMask = 1u << layer;
    // Clearing here would wipe what the cameras of lower depth have already drawn.
    camera.clears = false;
    // Relative to the scene's camera, so the order holds whatever depth that one has.
    camera.depth = scene.camera().depth + depthAboveScene;
    return camera;
}

// Shrinks the viewport around its own middle. On a screen 400 wide, a column of 300 has a share of
// 0.75, which turns x 0 and width 1 into x 0.125 and width 0.75.
void NarrowToColumn(engine::Rect& viewport, float columnWidth) {
    const float share = columnWidth / engine::Screen::width();
    // Must come before the width is scaled, as the margin is a part of the old width.
    viewport.x += (1 - share) * 0.5f * viewport.width;
    viewport.width *= share;
}

} // namespace

int GulpoMain::GetMaxTextureSize() {
    return engine::Device::instance().maxTextureSize();
}

void GulpoMain::OnEnable() {
    AdsManager::instance().OnEnable();
    RateManager::instance().OnEnable();
}

void GulpoMain::Start() {
    engine::Log("[GulpoMain] Start () -- this is the start of the game ");
    // Set before anything else, because pages reach this object through `instance()`.
    _instance = this;

    Settings::Load();
    SoundPlayer::instance().Init();
    SoundPlayer::instance().SetSoundVolume(Defines::SOUND_VOLUME);
    AskForConsent();

    const std::vector<engine::ResolutionLevel> levels = ResolutionLevels();
    SetupQualityLevel();
    StartServices();

    engine::Screen::ChooseResolutionLevel(levels);
    CreateStages();
    GoToPage(PageTypes::LoadingPage);
}

/// Start-up goes on meanwhile, but the game takes no touches until the question is settled.
void GulpoMain::AskForConsent() {
    engine::Log("[GulpoMain] Start () -- 1111111111");
    // Touches go off before the question is put. The other way round, a callback that ran at once
    // would have its work undone.
    engine::Scene::instance().SetTouchEnabled(false);
    engine::Log("[GulpoMain] Start () -- 222222222");
    GdprConsentPopupWindow::ShowIfRequired(&GulpoMain::HandleConsentDone);
}

void GulpoMain::HandleConsentDone(bool trackingAllowed) {
    engine::Log("[GulpoMain] Start () -- get into ShowIfRequired ()");
    engine::Log("[GulpoMain] Start () -- the value of trackingAllowed is {}", trackingAllowed ? "True" : "False");
    if (trackingAllowed) {
        engine::Analytics::instance().StartSession(engine::ServiceSettings::instance().analyticsKey, /*logging=*/false);
    }
    // Outside the condition, since a refusal must also give the touches back.
    engine::Scene::instance().SetTouchEnabled(true);
}

void GulpoMain::SetupQualityLevel() {
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Replaces whatever quality level the settings held, at each start.
    Settings::instance().qualityLevel = QualityLevel::High;
    engine::Log("TargetFrameRate: {}", engine::Time::targetFrameRate());
    engine::Log("QualityLevel: {}", engine::Application::QUALITY_LEVEL);
    engine::Log("AntiAliasing: {}", engine::Application::ANTI_ALIASING);
}

void GulpoMain::CreateStages() {
    // These three share a layer and thus the scene's camera, so their order comes from the stages
    // and not from a camera's depth.
    stageBackground = AddStage("background", DEFAULT_LAYER);
    stagePages = AddStage("pages", DEFAULT_LAYER);
    stageGame = AddStage("game", DEFAULT_LAYER);
    engine::Camera& sceneCamera = engine::Scene::instance().camera();
    // Without this mask, the scene's camera could draw the GUI layers too, beneath their own
    // cameras.
    sceneCamera.cullingMask = 1u << DEFAULT_LAYER;
    sceneCamera.clears = true;

    AddCamera("GUI Cam", GUI_LAYER, 1);
    stageGui = AddStage("gui", GUI_LAYER);

    // Leaves six spacings free on a narrow screen and stops at 300 on a wide one. With a spacing
    // of 10, a width of 320 gives 260, and 400 gives 300 instead of 340.
    Defines::CLIPPED_GUI_WIDTH = std::min(engine::Screen::width() - 6 * Defines::GUI_SPACING, MAX_CLIPPED_GUI_WIDTH);
    clippedGuiCamera = &AddCamera("Clipped GUI Cam", CLIPPED_GUI_LAYER, 2);
    NarrowToColumn(clippedGuiCamera->viewport, Defines::CLIPPED_GUI_WIDTH);
    clippedGuiCamera->enabled = false;
    stageClippedGui = AddStage("clippedGui", CLIPPED_GUI_LAYER);

    // A camera of its own, or the trails dialog would cover the spinner of its share.
    AddCamera("Transition Cam", TRANSITION_LAYER, 3);
    stageTransition = AddStage("transition", TRANSITION_LAYER);
}

} // namespace gulpo
