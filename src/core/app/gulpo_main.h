#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/vocabulary/page_types.h"
#include "platform/render/shader.h"
#include "platform/runtime/component.h"
#include "platform/scene/camera.h"
#include "platform/scene/stage.h"
#include "platform/trails/trail_template.h"

namespace engine {
class TrailEffect;
}

namespace gulpo {

class Page;
class ScreenFlash;
class Transition;

/// The entry object. It starts the game up, owns its stages and pages, keeps the frame clock, and saves when the
/// application is paused.
class GulpoMain final : public engine::Component {
public:
    /// In drawing order, except that the transition stage is on top. The first three scroll with the scene's camera.
    static engine::Stage* stageBackground;
    static engine::Stage* stagePages;
    static engine::Stage* stageGame;
    static engine::Stage* stageGui;
    static engine::Stage* stageTransition;
    static engine::Stage* stageClippedGui;

    /// What the scrolling background is drawn with.
    static constexpr engine::Shader solidShader = engine::Shader::Opaque;

    /// There from its `Start` on.
    static GulpoMain& instance();

    static int GetMaxTextureSize();

    /// The player's trails, of which there is at least one, and that of a collected diamond.
    GulpoMain(std::vector<engine::TrailTemplate> playerTrails, engine::TrailTemplate diamondTrail);
    ~GulpoMain() override;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

    /// Ignored for the current page and during a transition.
    void GoToPage(PageTypes pageType);

    /// The page that is shown, or on its way in.
    PageTypes currentPageType() const { return _currentPageType; }
    Page* currentPage() const { return _currentPage.get(); }
    bool isChangingPage() const { return _transition != nullptr; }

    /// An unknown id is logged and gets the first trail.
    std::shared_ptr<engine::TrailEffect> CreateTrail(std::string_view trailId) const;
    std::shared_ptr<engine::TrailEffect> CreateDiamondTrail() const;

    /// Flashes the whole screen, unless it is flashing already.
    void Flash();
    void FlashRed();

    /// The social pages of the developer and of the other publisher.
    void OpenFacebookPageOrbalt();
    void OpenFacebookPageZestora();

    std::vector<engine::TrailTemplate> playerTrailPrefabs;
    engine::TrailTemplate diamondTrailPrefab;

    /// Draws `stageClippedGui` in a centred column. Off unless the trails dialog is open.
    engine::Camera* clippedGuiCamera = nullptr;

    /// From the first request for the game page on, which lays itself out inside the safe area.
    bool safeAreaSetupDone = false;

private:
    static void AskForConsent();
    static void HandleConsentDone(bool trackingAllowed);
    static void SetupQualityLevel();
    void CreateStages();
    void UpdateTransition();
    ScreenFlash& flash();

    static GulpoMain* _instance;

    PageTypes _currentPageType = PageTypes::None;
    std::shared_ptr<Page> _currentPage;
    std::shared_ptr<Transition> _transition;
    std::shared_ptr<ScreenFlash> _flash;
};

} // namespace gulpo
