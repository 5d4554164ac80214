/*
 * Runs the game's top level: the frame step, focus and pause handling, page changes, trails and
 * screen flashes. `Update` sets the shared `Core::time` first, and the message bar, the transition
 * and the flash then advance by it. `GoToPage` starts a transition that `UpdateTransition` later
 * finishes, and until then further page requests are dropped. Records are written when the app
 * pauses, and free gifts are loaded again when it regains focus.
 */
#include "core/app/gulpo_main.h"

#include <algorithm>

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/loading_page.h"
#include "core/app/screen_flash.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "gameplay/core.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/time.h"
#include "platform/trails/trail_effect.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/message_bar.h"
#include "screens/page/page_game.h"
#include "services/ads/ads_manager.h"
#include "services/gifts/free_gift_manager.h"
#include "ui/pages/transition.h"

namespace gulpo {

namespace {

// Factor on the frame time while the screen is touched in screenshot mode: a step of 0.02 s
// becomes 0.002 s.
constexpr float SCREENSHOT_SLOW_MOTION = 0.1f;

constexpr float WHITE_FLASH_SPEED = 8;
constexpr float RED_FLASH_SPEED = 12;
constexpr engine::Color FLASH_RED{1, 0.2f, 0.2f, 1};

/// Nothing tells whether the network's app took its link, so the web page is opened too.
void OpenSocialPage(std::string_view appUrl, std::string_view webUrl) {
    engine::Device::instance().OpenUrl(appUrl);
    engine::Device::instance().OpenUrl(webUrl);
}

void SaveRecords() {
    // The session record is reset before the save, so the stored stats already hold the reset one.
    Stats::instance().ResetSessionRecord();
    Stats::Save();
    Settings::Save();

    FreeGiftManager& gifts = FreeGiftManager::instance();
    // Clearing comes first so that earlier gift notifications don't pile up beside the new ones.
    // Saving comes last, after both have run.
    gifts.ClearNotifications();
    gifts.SetupNotifications();
    FreeGiftManager::Save();

    DailyChallangeMananger::instance().SetupNotifications();
    DailyChallangeMananger::Save();
}

} // namespace

// Each of these initialisers refers to the very variable it sets. That works because static
// storage exists and is zeroed before such initialisers run.
engine::Stage* GulpoMain::stageBackground = engine::Resettable(stageBackground);
engine::Stage* GulpoMain::stagePages = engine::Resettable(stagePages);
engine::Stage* GulpoMain::stageGame = engine::Resettable(stageGame);
engine::Stage* GulpoMain::stageGui = engine::Resettable(stageGui);
engine::Stage* GulpoMain::stageTransition = engine::Resettable(stageTransition);
engine::Stage* GulpoMain::stageClippedGui = engine::Resettable(stageClippedGui);
GulpoMain* GulpoMain::_instance = engine::Resettable(_instance);

GulpoMain& GulpoMain::instance() {
    // Throws instead of handing out a null reference, so callers needn't check but mustn't ask too
    // early.
    if (!_instance) {
        throw engine::Error("GulpoMain has not started");
    }
    return *_instance;
}

GulpoMain::GulpoMain(std::vector<engine::TrailTemplate> playerTrails, engine::TrailTemplate diamondTrail)
    : playerTrailPrefabs(std::move(playerTrails)), diamondTrailPrefab(std::move(diamondTrail)) {}

GulpoMain::~GulpoMain() = default;

void GulpoMain::Update() {
    // Must stay first: everything below reads this step, slowed down or not.
    Core::time = engine::Time::smoothDeltaTime();
    if (Core::screenshotMode && Core::touched) {
        Core::time *= SCREENSHOT_SLOW_MOTION;
    }
    // `GoToPage` changes the type as soon as a transition starts, so the bar already updates
    // during the fade into the game page.
    if (_currentPageType != PageTypes::LoadingPage) {
        MessageBar::instance().Update(Core::time);
    }
    UpdateTransition();
    if (_flash) {
        _flash->Update(Core::time);
    }
}

void GulpoMain::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        return;
    }
    engine::TrustedClock::instance().StartSession();
    FreeGiftManager::Load();
    FreeGiftManager::instance().ClearNotifications();
    // The cast gives null for another kind of page, and also when there is no page yet, so the
    // check is then skipped.
    if (auto* page = dynamic_cast<PageGame*>(_currentPage.get())) {
        page->CheckIfCurrentDailyChallengeIsStillValid(/*closeDailyChallengeDialogIfOpen=*/true);
    }
}

void GulpoMain::OnApplicationPause(bool paused) {
    if (!paused) {
        return;
    }
    // Before the game page the records have not been loaded, and saving would overwrite them with their defaults.
    if (_currentPageType == PageTypes::GamePage) {
        SaveRecords();
    }
    // Ends the session on whatever page the app was paused; its counterpart is `StartSession` on
    // regaining focus.
    engine::TrustedClock::instance().EndSession();
}

void GulpoMain::OnDisable() {
    AdsManager::instance().OnDisable();
}

void GulpoMain::GoToPage(PageTypes pageType) {
    // A request for the current page, or one made during a transition, is ignored and not queued;
    // a caller who still wants the page must ask again.
    if (pageType == _currentPageType || _transition) {
        return;
    }

    std::shared_ptr<Page> page;
    if (pageType == PageTypes::GamePage) {
        safeAreaSetupDone = true;
        // The bar is shared and may already be on a stage from an earlier visit, so it is added
        // just when it is not.
        if (!DiamondBar::instance().isOnStage()) {
            stageTransition->AddChild(DiamondBar::instance());
        }
        page = std::make_shared<PageGame>();
        _transition = stageTransition->Add<TransitionCrossFade>(_currentPage, page, engine::BLACK);
    } else if (pageType == PageTypes::LoadingPage) {
        page = std::make_shared<LoadingPage>();
        _transition = stageTransition->Add<TransitionInstant>(_currentPage, page);
    } else {
        // Other page types leave here before the current page or its type has been touched.
        return;
    }
    // The transition was given the outgoing page above, so `_currentPage` may be replaced now but
    // not earlier.
    _transition->SetAddToStage(stagePages);
    _currentPageType = pageType;
    _currentPage = std::move(page);
}

void GulpoMain::UpdateTransition() {
    if (!_transition) {
        return;
    }
    _transition->Update(Core::time);
    // Checked in the same frame as the last update. The transition is taken off its stage before
    // the pointer is dropped, and the reset lets `GoToPage` accept requests again.
    if (_transition->done()) {
        _transition->RemoveFromContainer();
        _transition.reset();
    }
}

std::shared_ptr<engine::TrailEffect> GulpoMain::CreateTrail(std::string_view trailId) const {
    const auto prefab = std::ranges::find(playerTrailPrefabs, trailId, &engine::TrailTemplate::name);
    if (prefab == playerTrailPrefabs.end()) {
        engine::LogWarning("WARNING: Trail Prefab not found: {}", trailId);
        // An unknown id falls back to the first template, so the list must hold at least one; with
        // an empty list `at(0)` throws.
        return std::make_shared<engine::TrailEffect>(playerTrailPrefabs.at(0));
    }
    return std::make_shared<engine::TrailEffect>(*prefab);
}

std::shared_ptr<engine::TrailEffect> GulpoMain::CreateDiamondTrail() const {
    return std::make_shared<engine::TrailEffect>(diamondTrailPrefab);
}

void GulpoMain::Flash() {
    // Uses the same `ScreenFlash` object as `FlashRed`, with another colour and speed.
    flash().Start(*stageTransition, engine::WHITE, WHITE_FLASH_SPEED);
}

void GulpoMain::FlashRed() {
    flash().Start(*stageTransition, FLASH_RED, RED_FLASH_SPEED);
}

/// Made on first use, since its picture is not there until the loading page has run.
ScreenFlash& GulpoMain::flash() {
    if (!_flash) {
        _flash = std::make_shared<ScreenFlash>();
    }
    return *_flash;
}

void GulpoMain::OpenFacebookPageOrbalt() {
    const engine::ServiceSettings& links = engine::ServiceSettings::instance();
    OpenSocialPage(links.socialAppUrl, links.socialUrl);
}

void GulpoMain::OpenFacebookPageZestora() {
    const engine::ServiceSettings& links = engine::ServiceSettings::instance();
    // Takes the same route as the method above, with the partner's pair of links.
    OpenSocialPage(links.partnerSocialAppUrl, links.partnerSocialUrl);
}

} // namespace gulpo
