/*
 * Hosts the page's single dialog from its opening to its result. The Open methods settle whether
 * the advert may stay and pass the dialog to Host, which keeps it in _dialog and listens for its
 * closing. HandleDialogClosed then brings the advert back, acts on what was chosen and lets the
 * dialog go.
 */
#include <utility>

#include "core/app/gulpo_main.h"
#include "gameplay/game/game.h"
#include "gameplay/trails/trail_data.h"
#include "platform/device/screen.h"
#include "screens/dialogs/challenges/dialog_challenges.h"
#include "screens/dialogs/daily/dialog_daily_challenge.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "screens/dialogs/settings/dialog_settings.h"
#include "screens/menu/menu.h"
#include "screens/page/page_game.h"
#include "services/ads/ads_manager.h"

namespace gulpo {
namespace {

/// What a dialog must leave free, above and below together, for the advert to stay.
constexpr float ROOM_FOR_ADVERT = 100;

// A gift box takes its banner along however it was closed. A trail box that was left with "Close"
// keeps its banner, so the offer stays open.
void HandleBoxClosed(const DialogUnlock& box) {
    if (box.mode() == DialogUnlockModes::Gift) {
        AdsManager::instance().FetchIncentivizedAd();
        Menu::instance().RemoveExtraButton(ButtonExtraTypes::FreeGift);
    } else if (box.lastPressedButtonData() != "Close") {
        Menu::instance().RemoveExtraButton(ButtonExtraTypes::Unlock);
    }
}

void HandleTrailsClosed() {
    if (TrailData::instance().CountAffordableTrails() <= 0) {
        Menu::instance().RemoveExtraButton(ButtonExtraTypes::Unlock);
    }
    // HandleTrailsPressed switched this camera on.
    GulpoMain::instance().clippedGuiCamera->enabled = false;
}

} // namespace

// Null stands for a dialog that leaves no room, whatever its height. On a screen 1000 high, a
// dialog of 900 keeps the advert and one of 901 removes it.
void PageGame::PrepDialogOpen(const Dialog* dialog) {
    Menu::instance().StopShines();
    if (!dialog || dialog->height() > engine::Screen::height() - ROOM_FOR_ADVERT) {
        AdsManager::instance().DestroyBanner();
    }
}

void PageGame::Host(std::shared_ptr<Dialog> dialog, engine::Container& stage, DialogAnimations animation) {
    _dialog = std::move(dialog);
    _dialog->Show(animation);
    stage.AddChild(_dialog);
    _dialog->DialogClosed.Connect(this, &PageGame::HandleDialogClosed);
}

void PageGame::OpenMenuDialog(std::shared_ptr<Dialog> dialog) {
    PrepDialogOpen(nullptr);
    Host(std::move(dialog), *GulpoMain::stageGui, DialogAnimations::SlideDown);
}

void PageGame::OpenPlayDialog(std::shared_ptr<Dialog> dialog) {
    Host(std::move(dialog), *GulpoMain::stageGui, DialogAnimations::SlideDown);
    // Has to follow Host: the parameter has been moved from and is null by now, so the height must
    // come from _dialog.
    PrepDialogOpen(_dialog.get());
}

void PageGame::HandleDialogClosed(Dialog& dialog) {
    AdsManager::instance().CreateBanner();
    // Returns early, because _dialog is already the new settings dialog and must not be dismissed
    // below.
    if (dialog.dialogId == "DialogSettings" && dialog.lastPressedButtonData() == DialogSettings::LANGUAGE_CHANGED) {
        ReopenSettingsInNewLanguage();
        return;
    }
    // The dialog must still exist while its result is read, so it is dismissed last. An action
    // fired from here therefore still finds _dialog set.
    ActOnResult(dialog);
    Menu::instance().UpdateButtons();
    DismissDialog();
}

void PageGame::ActOnResult(const Dialog& dialog) {
    if (const auto* daily = dynamic_cast<const DialogDailyChallenge*>(&dialog)) {
        HandlePlayChoice(daily->startGame, GamePageEvents::Start_Daily, GameModes::Daily);
    } else if (const auto* challenges = dynamic_cast<const DialogChallenges*>(&dialog)) {
        HandlePlayChoice(challenges->startGame, GamePageEvents::Start_Challenge, GameModes::Challenge);
    } else if (const auto* box = dynamic_cast<const DialogUnlock*>(&dialog)) {
        HandleBoxClosed(*box);
    } else if (dialog.dialogId == "DialogTrails") {
        HandleTrailsClosed();
    }
}

void PageGame::HandlePlayChoice(bool startGame, GamePageEvents startEvent, GameModes mode) {
    if (startGame) {
        Fire(startEvent);
    } else if (_game->mode() == mode) {
        Menu::instance().ShowLogo();
    }
}

void PageGame::ReopenSettingsInNewLanguage() {
    DismissDialog();
    // Takes down the advert that HandleDialogClosed has just brought back.
    PrepDialogOpen(nullptr);
    Host(std::make_shared<DialogSettings>(), *GulpoMain::stageGui, DialogAnimations::Instant);
    Menu::instance().RefreshLanguage();
}

void PageGame::DismissDialog() {
    _dialog->DialogClosed.Disconnect(this);
    _dialog->RemoveFromContainer();
    _dialog = nullptr;
}

} // namespace gulpo
