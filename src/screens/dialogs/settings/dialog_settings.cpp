/*
 * Shows the settings and applies each change at once. A toggle flips its field in Settings, saves,
 * and then calls its Update method, which reads the field back to set both the picture and the
 * sound or music system. The language, credits and privacy buttons open further screens, and a
 * changed language closes this dialog with a result of its own. The close button has two meanings,
 * told apart on release by the time stamped when it was pressed.
 */
#include "screens/dialogs/settings/dialog_settings.h"

#include <vector>

#include "core/app/gulpo_main.h"
#include "core/records/settings.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "platform/audio/audio.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "screens/dialogs/settings/dialog_credits.h"
#include "screens/dialogs/settings/dialog_language.h"
#include "screens/dialogs/settings/splatter_color_picker.h"
#include "services/ads/ads_manager.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_consent_popup_window.h"
#include "services/gifts/free_gift_manager.h"

namespace gulpo {
namespace {

using engine::Time;

constexpr float GAP = Defines::GUI_SPACING;

/// Holding the close button for this many seconds asks for an advert instead.
constexpr double SECRET_ADS_HOLD_TIME = 5;

void LogStep(std::string_view step) {
    engine::Log("[DialogSettings] HandleButtonRelease () -- {}", step);
}

// A null checkbox skips only the picture; the permission request or the clearing of notifications
// still takes place.
void UpdateRemindersButton(QVButton* checkbox, bool isOn) {
    if (checkbox) {
        checkbox->SetElement(isOn ? "Checkbox_On" : "Checkbox_Off");
    }
    if (isOn) {
        FreeGiftManager::instance().AskForNotificationPermission();
    } else {
        FreeGiftManager::instance().ClearNotifications();
    }
}

} // namespace

DialogSettings::DialogSettings() : MenuDialog("DialogSettings") {
    StartWithHeader(Text("SETTINGS"), 220, 1);
    AddToggles();
    _content->AddChild(CreateLabel(Text("SPLATTER_COLOR")));
    _content->Add<SplatterColorPicker>();
    AddDivider();
    AddButtons();
    Finish();
    // Connected after Finish, because the close button has to exist by then. The release needs no
    // connection here, as HandleCloseReleased is an override.
    _buttonClose->Pressed.Connect(this, &DialogSettings::HandleButtonPress);
}

void DialogSettings::AddToggles() {
    const auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    const auto row = column->Add<FSpacer>(FSpacerType::Horizontal);
    row->SetSpacing(4 * GAP);
    row->SetMarginTop(GAP);

    // The two member pointers, one to the setting and one to the method that applies it, let the
    // same code serve all three toggles.
    const auto addToggle = [&](std::string_view elementName, bool Settings::*setting, void (DialogSettings::*apply)()) {
        auto button = CreateCheckBox("", Defines::textFontSize, elementName, FSpacerType::Vertical, *row);
        // Captures by value, because this handler runs long after AddToggles has returned and its
        // locals are gone. Capturing row or the lambda's parameters by reference would leave them
        // dangling.
        button->Released.Connect(this, [this, setting, apply] {
            bool& isOn = Settings::instance().*setting;
            // The flip has to come before apply, which takes no argument and reads the new value
            // from Settings.
            isOn = !isOn;
            Settings::Save();
            (this->*apply)();
        });
        return button;
    };
    _buttonSoundFx = addToggle("Button_Sound_On", &Settings::soundFxOn, &DialogSettings::UpdateSoundFxButton);
    _buttonMusic = addToggle("Button_Music_On", &Settings::musicOn, &DialogSettings::UpdateMusicButton);
    _buttonHaptic = addToggle("Button_Haptic_On", &Settings::hapticOn, &DialogSettings::UpdateHapticButton);
    // The "On" pictures above are only a start: these calls put in the "Off" ones where needed,
    // and set the volume and the music to match. They dereference the button fields, so all three
    // must be assigned first.
    UpdateSoundFxButton();
    UpdateMusicButton();
    UpdateHapticButton();
    row->UpdatePositions();

    AddDummy(10, *column);
    AddDivider(100, *column);
    AddDummy(10, *column);
    column->UpdatePositions();
}

void DialogSettings::AddButtons() {
    const auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    column->SetMarginTop(GAP);
    column->SetSpacing(2 * GAP);

    std::vector<std::shared_ptr<QVButton>> buttons;
    const auto addButton = [&](const std::shared_ptr<QVButton>& button, auto handler) {
        button->Released.Connect(this, handler);
        column->AddChild(buttons.emplace_back(button));
    };
    _buttonLanguage = CreateButton(Text("LANGUAGE"));
    // This is the result handed on when OpenLanguage closes the dialog by this button, although
    // the player has not just released it.
    _buttonLanguage->data = LANGUAGE_CHANGED;
    addButton(CreateButtonWithBadge("Orbalt", "Facebook_Small", 10),
              [] { GulpoMain::instance().OpenFacebookPageOrbalt(); });
    addButton(_buttonLanguage, &DialogSettings::OpenLanguage);
    addButton(CreateButton(Text("CREDITS")), &DialogSettings::OpenCredits);
    // The privacy button exists only where this holds at the time the dialog is built, and it then
    // takes part in the common width.
    if (Gdpr::IsGdprApplicable()) {
        addButton(CreateButton(Text("PRIVACY")), OpenPrivacy);
    }

    WidenToWidest(buttons);
    column->UpdatePositions();
}

void DialogSettings::UpdateSoundFxButton() {
    const bool isOn = Settings::instance().soundFxOn;
    _buttonSoundFx->SetElement(isOn ? "Button_Sound_On" : "Button_Sound_Off");
    // Turning effects off sets their volume to 0, and turning them on sets it to 1; no level in
    // between is kept.
    SoundPlayer::instance().SetVolume(SoundPlayer::SOUND_FXS, isOn ? 1 : 0);
}

void DialogSettings::UpdateMusicButton() {
    const bool isOn = Settings::instance().musicOn;
    _buttonMusic->SetElement(isOn ? "Button_Music_On" : "Button_Music_Off");
    engine::Audio::instance().SetMusicEnabled(isOn);
}

void DialogSettings::UpdateHapticButton() {
    _buttonHaptic->SetElement(Settings::instance().hapticOn ? "Button_Haptic_On" : "Button_Haptic_Off");
}

void DialogSettings::UpdateGiftRemindersButton() {
    UpdateRemindersButton(_buttonGiftReminders.get(), Settings::instance().giftRemindersOn);
}

void DialogSettings::UpdateDailyChallengeRemindersButton() {
    UpdateRemindersButton(_buttonDailyChallengeReminders.get(), Settings::instance().dailyChallangeRemindersOn);
}

void DialogSettings::OpenLanguage() {
    Dialog& languages = OpenChild(std::make_shared<DialogLanguage>());
    // The texts of this dialog were made in the old language and are not refreshed in place, so a
    // change closes it for the host to build anew. The language is captured now and compared only
    // when the child closes: going from A to B and back to A counts as no change, and the dialog
    // stays.
    languages.DialogClosed.Connect(this, [this, before = Settings::instance().language] {
        if (Settings::instance().language != before) {
            CloseBy(*_buttonLanguage, DialogAnimations::Instant);
        }
    });
}

void DialogSettings::OpenCredits() {
    LogStep("Credits button is pressed !!!!");
    OpenChild(std::make_shared<DialogCredits>());
}

void DialogSettings::OpenPrivacy() {
    LogStep("111111111");
    // Touches stay off for the whole scene until the popup calls back. The callback turns them on
    // again whichever way the player answered, so any new path through it must do so too.
    engine::Scene::instance().SetTouchEnabled(false);
    GdprConsentPopupWindow::Show([](bool /*trackingAllowed*/) {
        LogStep("3333333");
        LogStep("444444444");
        engine::Scene::instance().SetTouchEnabled(true);
    });
    LogStep("555555555");
}

// Stamps every press, short ones included, since only the release can tell how long it lasted.
void DialogSettings::HandleButtonPress() {
    _secretAdsHoldTimer = Time::timeSinceStart();
}

// Pressed at 12.0 and released at 17.0 seconds, the hold is 5 and asks for the advert, leaving the
// dialog open; released at 16.9 it closes the dialog as usual.
void DialogSettings::HandleCloseReleased() {
    if (Time::timeSinceStart() - _secretAdsHoldTimer >= SECRET_ADS_HOLD_TIME) {
        // The task is started on GulpoMain and not on the dialog. TriggerHiddenAd is static and
        // uses only AdsManager, so it does not depend on the dialog still being there.
        engine::StartTask(GulpoMain::instance(), TriggerHiddenAd());
    } else {
        MenuDialog::HandleCloseReleased();
    }
}

engine::Task DialogSettings::TriggerHiddenAd() {
    AdsManager::instance().PrepareInterstitial();
    // Looks again once per frame, so the game keeps running while the advert loads.
    while (!AdsManager::instance().InterstitialReady()) {
        co_await engine::NextFrame{};
    }
    AdsManager::instance().ShowInterstitial(true);
}

engine::Task DialogSettings::Example() {
    const double endTime = Time::timeSinceStart() + 3;
    while (Time::timeSinceStart() < endTime) {
        co_await engine::NextFrame{};
    }
}

} // namespace gulpo
