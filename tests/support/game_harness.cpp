/*
 * Plays the game for a test the way a finger would: it looks for a sprite or a text among the
 * shown nodes and taps the middle of the part that is visible. The waiting methods go through
 * `WaitUntil`, which steps the engine until a condition holds and throws when the time runs out.
 * Presses and taps advance a few frames at most, so a test has to wait for their effect before it
 * looks at the result.
 */
#include "support/game_harness.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/app/gulpo_main.h"
#include "core/app/start_scene.h"
#include "core/app/version.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "gameplay/game/game.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_consent_popup_window.h"
#include "support/screen_contents.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::test {
namespace {

using engine::Screen;
using Kind = ShownNode::Kind;

/// Long enough for a sheet to come up, or for the button bar to unfold.
constexpr double SETTLING_TIME = 0.5;

/// Scaled to nothing on either axis. Tilted, it still has bounds.
bool IsFlat(const engine::Node& node) {
    // Climbs through the containers, since a parent scaled to nothing hides a child whose own
    // scale is 1.
    return node.scaleX() == 0 || node.scaleY() == 0 || (node.container() && IsFlat(*node.container()));
}

/// The middle of the part that is on the screen, of the front-most one that has such a part.
std::optional<engine::Vec2> Locate(Kind kind, std::string_view content) {
    // A later match overwrites an earlier one, so the last in the order of `ShownNodes` wins.
    std::optional<engine::Vec2> place;
    for (const ShownNode& shown : ShownNodes()) {
        // The origin is the middle of the screen, hence the half sizes. On a screen 320 wide, a
        // node from x = 140 to 200 is cut to 140 to 160 and tapped at 150; its own middle, 170,
        // would be off the screen.
        const engine::Vec2 low = glm::max(shown.bounds.bottomLeft(), -Screen::size() / 2.0f);
        const engine::Vec2 high = glm::min(shown.bounds.topRight(), Screen::size() / 2.0f);
        if (shown.kind == kind && shown.content == content && low.x < high.x && low.y < high.y &&
            !IsFlat(*shown.node)) {
            place = (low + high) / 2.0f;
        }
    }
    return place;
}

engine::Vec2 PlaceOf(Kind kind, std::string_view content) {
    if (const auto place = Locate(kind, content)) {
        return *place;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen", content));
}

// Null when no popup is up, so it can be handed to `WaitUntil` as a condition just as it is.
const GdprConsentPopupWindow* FindConsentPopup() {
    for (const auto& sheet : engine::Scene::instance().overlayStage().children()) {
        if (const auto* popup = dynamic_cast<const GdprConsentPopupWindow*>(sheet.get())) {
            return popup;
        }
    }
    return nullptr;
}

} // namespace

LaunchOptions ReturningPlayer(std::function<void()> seedRecords, LaunchOptions options) {
    // The caller's own `beforeStart` is copied into the lambda before the assignment replaces it,
    // so both take effect, the caller's first.
    options.beforeStart = [seedRecords = std::move(seedRecords), beforeStart = options.beforeStart] {
        if (beforeStart) {
            beforeStart();
        }
        engine::Prefs& prefs = engine::Prefs::instance();
        // This runs at every launch, and the key marks a data folder that has been set up already.
        // Without the check, a relaunch would overwrite what the game has saved since.
        if (prefs.HasKey("Last_version_played")) {
            return;
        }
        prefs.SetInt("Last_version_played", Version::buildNr);
        Gdpr::SetIsGdprApplicable(true);
        Gdpr::SetIsTrackingAllowed(true);
        // Set ahead of `seedRecords`, which can therefore choose another number.
        Stats::instance().gamesPlayed = 1;
        if (seedRecords) {
            seedRecords();
        }
        Stats::Save();
        Settings::Save();
    };
    return options;
}

// The base keeps `LoadStartScene` and runs it at each launch, so a relaunch brings up the whole
// game again.
GameHarness::GameHarness(LaunchOptions options) : HeadlessEngine(std::move(options), LoadStartScene) {}

// The cast gives null as long as the current page is not a `PageGame`, which is how the other
// methods tell that loading is still going on.
PageGame* GameHarness::FindPage() const {
    return dynamic_cast<PageGame*>(application().FindComponent<GulpoMain>()->currentPage());
}

PageGame& GameHarness::page() const {
    if (PageGame* page = FindPage()) {
        return *page;
    }
    throw std::runtime_error("The game is still loading");
}

// While the game is loading this throws, through `page()`, instead of returning an empty id.
std::string GameHarness::dialogId() const {
    return page().dialog() ? page().dialog()->dialogId : "";
}

void GameHarness::WaitUntil(std::string_view what, const std::function<bool()>& condition, double maxSeconds) {
    // The limit is game time, not real time: 10 s are 600 frames, however fast they run. A
    // condition that holds already costs no frame.
    if (!StepUntil(condition, maxSeconds)) {
        throw std::runtime_error(fmt::format("Waited {} s in vain for {}; the page is {}", maxSeconds, what,
                                             FindPage() ? NameOf(state()) : "loading"));
    }
}

void GameHarness::WaitForState(GamePageStates wanted, double maxSeconds) {
    // `state()` throws without a page, so `FindPage` has to be asked first. That lets the wait
    // begin during loading.
    const auto isReached = [&] { return FindPage() && state() == wanted; };
    WaitUntil(NameOf(wanted), isReached, maxSeconds);
}

void GameHarness::AnswerConsent(bool allowTracking) {
    WaitUntil("the consent popup", FindConsentPopup);
    // The popup is found as soon as it is on the stage, but a tap aims at where the label is at
    // that moment, so the sheet must come to rest first.
    StepSeconds(SETTLING_TIME);
    // The label comes from the popup's own localization, so this works in whatever language the
    // popup shows.
    TapText(FindConsentPopup()->localization.Get(allowTracking ? "gdpr_allow_button" : "gdpr_dontallow_button"));
    WaitUntil("the consent popup to close", [] { return !FindConsentPopup(); });
}

void GameHarness::WaitForMenu() {
    WaitUntil("the menu", [this] { return FindPage() && page().isReadyForRun(); });
    // Looked for once, at the moment the page is ready; a popup that comes up later is left to the
    // test.
    if (FindConsentPopup()) {
        AnswerConsent(true);
    }
}

// The condition calls `page()`, so this needs a game that has finished loading and throws at once
// otherwise.
Dialog& GameHarness::WaitForDialog() {
    WaitUntil("a dialog", [this] { return page().dialog() && page().dialog()->state() == DialogStates::Idle; });
    return *page().dialog();
}

void GameHarness::WaitForNoDialog() {
    WaitUntil("the dialog to close", [this] { return !page().dialog(); });
}

bool GameHarness::ShowsSprite(std::string_view element) {
    return Locate(Kind::Sprite, element).has_value();
}

bool GameHarness::ShowsText(std::string_view text) {
    return Locate(Kind::Text, text).has_value();
}

void GameHarness::TapSprite(std::string_view element) {
    Tap(PlaceOf(Kind::Sprite, element));
}

void GameHarness::TapText(std::string_view text) {
    Tap(PlaceOf(Kind::Text, text));
}

void GameHarness::TapMenuButton(std::string_view element) {
    // A button that is not visible is taken to be folded away. If unfolding the bar does not bring
    // it up, the last tap throws.
    if (!ShowsSprite(element)) {
        TapSprite("Button_Menu");
        StepSeconds(SETTLING_TIME);
    }
    TapSprite(element);
}

Dialog& GameHarness::OpenDialog(std::string_view buttonElement) {
    TapMenuButton(buttonElement);
    return WaitForDialog();
}

void GameHarness::StartRun(engine::Vec2 finger) {
    WaitForNoDialog();
    Press(finger);
    // The page's state alone is not enough: the game on it must be playing too. The finger is
    // still down on return, and the caller has to lift it.
    WaitUntil("play to begin", [this] { return state() == GamePageStates::Playing && page().game().isPlaying(); });
}

void GameHarness::LetGo() {
    Release();
    WaitForState(GamePageStates::Ending);
}

void GameHarness::PlayRun(int score) {
    StartRun();
    Release();
    // The condition is checked before each frame, so it also serves to write the score again and
    // again while the run lasts. The frame that ends the run thus starts from the wanted score,
    // even if an earlier frame has changed it.
    WaitUntil("the run to end", [this, score] {
        if (state() == GamePageStates::Playing) {
            Stats::instance().scoreGame = score;
        }
        return state() == GamePageStates::Ending;
    });
    WaitForMenu();
}

} // namespace gulpo::test
