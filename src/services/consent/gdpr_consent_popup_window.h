#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/widgets/sheet.h"
#include "services/consent/localization_settings.h"

namespace gulpo {

struct ConsentPopupTemplate;

/// Asks whether the player allows tracking. The back key closes it only once there is an earlier answer to keep.
class GdprConsentPopupWindow final : public engine::Sheet {
public:
    using Callback = std::function<void(bool trackingAllowed)>;

    /// Waits until it is known whether the player has to be asked, and asks if so. The callback may be empty.
    static void ShowIfRequired(Callback onDone);

    /// Without a language code, in the device's language. When the popup cannot be shown, the callback gets false at
    /// once, and nothing is stored.
    static void Show(Callback onClose);
    static void Show(std::string_view languageCode, Callback onClose);

    explicit GdprConsentPopupWindow(const ConsentPopupTemplate& popupTemplate);

    void SetLanguage(std::string_view languageCode);

    void PrivacyButtonClicked();
    void YesButtonClicked();
    void NoButtonClicked();

    LocalizationSettings localization;

private:
    std::shared_ptr<engine::TextBox> _messageLabel;
    std::shared_ptr<engine::TextBox> _ageLabel;
    std::shared_ptr<engine::PushButton> _privacyButton;
    std::shared_ptr<engine::PushButton> _yesButton;
    std::shared_ptr<engine::PushButton> _noButton;
};

} // namespace gulpo
