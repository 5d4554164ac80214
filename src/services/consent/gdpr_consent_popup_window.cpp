/*
 * Shows the question about tracking and passes the outcome to a callback. ShowIfRequired waits for
 * Gdpr to be initialized, then either opens the popup or reports the present setting straight
 * away. Show loads the template, opens the sheet, fills in its texts and connects the callback.
 * The answer travels through Gdpr: the buttons store it there, and the callback reads it back when
 * the popup closes.
 */
#include "services/consent/gdpr_consent_popup_window.h"

#include <tuple>
#include <utility>

#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/runtime/log.h"
#include "services/consent/consent_popup_template.h"
#include "services/consent/gdpr.h"

namespace gulpo {
namespace {

using engine::PushButton;

engine::Task AskIfRequired(GdprConsentPopupWindow::Callback onDone) {
    while (!Gdpr::IsInitialized()) {
        co_await engine::NextFrame{};
    }
    if (Gdpr::IsConsentPromptRequired()) {
        co_await engine::NextFrame{}; // at start-up, the screen's resolution level has yet to be chosen
        GdprConsentPopupWindow::Show(std::move(onDone));
    } else if (onDone) {
        onDone(Gdpr::IsTrackingAllowed());
    }
}

} // namespace

void GdprConsentPopupWindow::ShowIfRequired(Callback onDone) {
    engine::StartTask(AskIfRequired(std::move(onDone)));
}

void GdprConsentPopupWindow::Show(Callback onClose) {
    Show({}, std::move(onClose));
}

void GdprConsentPopupWindow::Show(std::string_view languageCode, Callback onClose) {
    const auto popupTemplate = ConsentPopupTemplate::Load("Pelmo/GdprConsentPopupWindow");
    if (!popupTemplate) {
        engine::LogError("[GdprLocalization] GdprConsentPopupWindow prefab not found. Popup won't show.");
        if (onClose) {
            onClose(false);
        }
        return;
    }
    auto& popup = Open<GdprConsentPopupWindow>(*popupTemplate);
    // The constructor leaves all texts empty, so the popup has no wording until this call.
    popup.SetLanguage(languageCode);
    if (onClose) {
        // Reading the setting at closing time covers every way out: after a button it is the new
        // answer, after a dismissal the earlier one.
        popup.OnClose.Connect(&popup, [onClose = std::move(onClose)] { onClose(Gdpr::IsTrackingAllowed()); });
    }
}

// Members are initialized in the order of their declaration in the class, so that order also
// decides in which order the texts and the privacy button are appended.
GdprConsentPopupWindow::GdprConsentPopupWindow(const ConsentPopupTemplate& popupTemplate)
    : Sheet("", {.dismissible = Gdpr::DidPromptForGdprConsent(), .withMascot = true}),
      localization(popupTemplate.localizationCsv, popupTemplate.fontOverrides),
      _messageLabel(AppendText("", popupTemplate.messageFontSize, theme().textColor)),
      _ageLabel(AppendText("", popupTemplate.ageFontSize, theme().faintTextColor)),
      _privacyButton(AppendButton("", PushButton::Style::Quiet)) {
    // Both answers look alike, so that neither is the easy one.
    std::tie(_noButton, _yesButton) = AppendButtonPair("", "", PushButton::Style::Primary);

    _privacyButton->Clicked.Connect(this, &GdprConsentPopupWindow::PrivacyButtonClicked);
    _yesButton->Clicked.Connect(this, &GdprConsentPopupWindow::YesButtonClicked);
    _noButton->Clicked.Connect(this, &GdprConsentPopupWindow::NoButtonClicked);
}

void GdprConsentPopupWindow::SetLanguage(std::string_view languageCode) {
    // This has to come first, as each SetLabel below looks its id up in the table built here.
    localization.SetLanguage(languageCode);
    localization.SetLabel(titleLabel(), "gdpr_title");
    localization.SetLabel(*_messageLabel, "gdpr_message");
    localization.SetLabel(*_ageLabel, "gdpr_age_consent_message");
    localization.SetLabel(_privacyButton->label(), "gdpr_privacy_button");
    localization.SetLabel(_yesButton->label(), "gdpr_allow_button");
    localization.SetLabel(_noButton->label(), "gdpr_dontallow_button");
    LayOut();
}

void GdprConsentPopupWindow::PrivacyButtonClicked() {
    // Reading the policy is no answer: nothing is stored and the popup stays open.
    engine::Device::instance().OpenUrl(engine::ServiceSettings::instance().privacyUrl);
}

void GdprConsentPopupWindow::YesButtonClicked() {
    // Stored before Close, because the callback connected in Show reads the answer from Gdpr.
    Gdpr::SetIsTrackingAllowed(true);
    Close();
}

void GdprConsentPopupWindow::NoButtonClicked() {
    Gdpr::SetIsTrackingAllowed(false);
    Close();
}

} // namespace gulpo
