/*
 * Answers the menu's buttons. Most of them open a dialog, and only if the page is idle and hosts
 * none; others open a page outside the game. Sharing is the one that changes the page's state:
 * HandleSharePressed fires Share, Action6 readies the screen and enters Sharing, UpdateSharing
 * waits for the SocialManager, and Action7 puts everything back.
 */
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/records/stats.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/trails/trail_data.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/runtime/log.h"
#include "platform/storage/number_format.h"
#include "screens/dialogs/challenges/dialog_challenges.h"
#include "screens/dialogs/daily/dialog_daily_challenge.h"
#include "screens/dialogs/gifts/dialog_unlock.h"
#include "screens/dialogs/settings/dialog_secret_settings.h"
#include "screens/dialogs/settings/dialog_settings.h"
#include "screens/dialogs/stats/dialog_stats.h"
#include "screens/dialogs/trails/dialog_trails.h"
#include "screens/hud/diamond_bar.h"
#include "screens/hud/score_board.h"
#include "screens/mascot/monster.h"
#include "screens/menu/menu.h"
#include "screens/page/page_game.h"
#include "services/gifts/free_gift_manager.h"
#include "services/rating/rate_manager.h"
#include "services/sharing/social_manager.h"

namespace gulpo {
namespace {

constexpr float SECRET_HOLD_TIME = 10;
constexpr float BALANCE_TIME_AFTER_SHARING = 100000;

void OpenPublisherPage() {
    engine::Device::instance().OpenUrl(engine::ServiceSettings::instance().publisherUrl);
}

/// Beside the dialogs in which diamonds can be spent on a run.
void ShowBalance() {
    DiamondBar::instance().ShowDiamond(DiamondBar::UNTIL_HIDDEN, 0.5f);
}

// A challenge has no score text, so it is shared with an empty one.
std::string ShareTextAfter(GameModes mode) {
    const Stats& stats = Stats::instance();
    switch (mode) {
    case GameModes::Normal:
        return Text("SHARE_TEXT_SCORE", engine::FormatGrouped(stats.scoreLast));
    case GameModes::Daily:
        engine::Log("Stats.instance.scoreGame: {}", stats.scoreGame);
        return Text("SHARE_TEXT_CHALLENGE", engine::FormatGrouped(stats.scoreGame));
    case GameModes::Challenge:
        break;
    }
    return "";
}

} // namespace

// Connects once, from the constructor. ReopenMenu later only adds the menu to the stage again, so
// connections made there would come on top of these.
void PageGame::CreateMenu() {
    Menu& menu = Menu::instance();
    GulpoMain::stageGui->AddChild(menu);
    menu.ButtonExtraPressed.Connect(this, &PageGame::HandleButtonExtraPressed);
    menu.SettingsPressed.Connect(this, &PageGame::HandleSettingsPressed);
    menu.StatsPressed.Connect(this, &PageGame::HandleStatsPressed);
    menu.TrailsPressed.Connect(this, &PageGame::HandleTrailsPressed);
    menu.PelmoraPressed.Connect(this, OpenPublisherPage);
    menu.DailyPressed.Connect(this, &PageGame::HandleDailyPressed);
    menu.ChallengesPressed.Connect(this, &PageGame::HandleChallengesPressed);
}

void PageGame::HandleSettingsPressed(float downTime) {
    if (!CanOpenDialog()) {
        return;
    }
    // The menu reports how long the button was held: 10 or more opens the secret settings, 9.9 the
    // usual ones.
    if (downTime >= SECRET_HOLD_TIME) {
        OpenMenuDialog(std::make_shared<DialogSecretSettings>());
    } else {
        OpenMenuDialog(std::make_shared<DialogSettings>());
    }
}

void PageGame::HandleStatsPressed() {
    if (CanOpenDialog()) {
        OpenMenuDialog(std::make_shared<DialogStats>());
    }
}

void PageGame::HandleTrailsPressed() {
    if (CanOpenDialog()) {
        // Does by hand what OpenMenuDialog does, because this dialog goes on the clipped stage.
        // That stage's camera must be on while it is shown, and HandleTrailsClosed switches it off
        // again.
        PrepDialogOpen(nullptr);
        GulpoMain::instance().clippedGuiCamera->enabled = true;
        Host(std::make_shared<DialogTrails>(), *GulpoMain::stageClippedGui, DialogAnimations::SlideDown);
    }
}

void PageGame::HandleDailyPressed() {
    if (CanOpenDialog()) {
        ShowBalance();
        // Fetched on each press, so the dialog shows the challenge of the current day. It is kept
        // in Core because ReopenPlayDialog needs it again after the run.
        Core::currentDailyChallange = DailyChallangeMananger::instance().GetTodaysChallengeData();
        OpenPlayDialog(
            std::make_shared<DialogDailyChallenge>(Core::currentDailyChallange, /*rulesDialogAllowed=*/true));
    }
}

void PageGame::HandleChallengesPressed() {
    if (CanOpenDialog()) {
        ShowBalance();
        OpenPlayDialog(std::make_shared<DialogChallenges>());
    }
}

void PageGame::HandleButtonExtraPressed(const ButtonExtra& button) {
    switch (button.buttonExtraType()) {
    case ButtonExtraTypes::Unlock:
        return HandleUnlockPressed();
    case ButtonExtraTypes::FreeGift:
        return HandleFreeGiftPressed();
    case ButtonExtraTypes::Facebook:
        return GulpoMain::instance().OpenFacebookPageOrbalt();
    case ButtonExtraTypes::Rate:
        return RateManager::instance().OpenRateURL();
    case ButtonExtraTypes::ShareWithReward:
        return HandleSharePressed();
    // Banners such as ToGo and NextFreeGift only inform, so a press on them does nothing.
    default:
        break;
    }
}

void PageGame::HandleUnlockPressed() {
    if (!CanOpenDialog()) {
        return;
    }
    // The diamonds may have been spent since the banner was put up.
    if (TrailData::instance().CountAffordableTrails() > 0) {
        OpenMenuDialog(std::make_shared<DialogUnlock>(DialogUnlockModes::Trail));
    } else {
        Menu::instance().RemoveExtraButton(ButtonExtraTypes::Unlock);
    }
}

// The banner alone is not proof of a gift, so the manager is asked again before the box opens.
void PageGame::HandleFreeGiftPressed() {
    if (CanOpenDialog() && FreeGiftManager::instance().state == FreeGiftStates::ReadyForOpening) {
        OpenMenuDialog(std::make_shared<DialogUnlock>(DialogUnlockModes::Gift));
    }
}

// Serves both the button on the score board and the reward banner. Without a login the press only
// asks for one, and the page stays in Idle.
void PageGame::HandleSharePressed() {
    if (SocialManager::instance().IsLoggedIn()) {
        Fire(GamePageEvents::Share);
    } else {
        SocialManager::instance().LogIn();
    }
}

void PageGame::Action6() {
    Stats::instance().skipNextSessionReset = true;
    Menu::instance().PrepSharing();
    // The banner decides the reward, not the button that was pressed: while it is in the menu, a
    // share from the score board is rewarded too.
    const bool rewarded = Menu::instance().HasExtraButton(ButtonExtraTypes::ShareWithReward);
    // Must have begun before the first UpdateSharing, which takes an idle manager to mean that
    // sharing is over and would fire Done at once.
    SocialManager::instance().Share(ShareTextAfter(_game->mode()),
                                    rewarded ? ShareTypes::Rewarded : ShareTypes::Normal);
    Monster::instance().PrepSharing();
    ScoreBoard::instance().PrepSharing();
    DiamondBar::instance().HideDiamond();
    Enter(GamePageStates::Sharing);
}

// Undoes the preparations of Action6. Entering Idle restarts its clock, so a touch cannot start a
// run until the minimum idle time has passed again.
void PageGame::Action7() {
    DiamondBar::instance().ShowDiamond(BALANCE_TIME_AFTER_SHARING, 0);
    Menu::instance().EndSharing();
    Monster::instance().StopSharing();
    ScoreBoard::instance().StopSharing();
    Enter(GamePageStates::Idle);
}

} // namespace gulpo
