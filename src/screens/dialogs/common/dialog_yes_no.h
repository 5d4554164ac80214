#pragma once

#include <memory>
#include <string_view>

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// A question with up to two answers. The one given is in `lastPressedButtonData` when the dialog closes.
class DialogYesNo final : public MenuDialog {
public:
    static constexpr std::string_view YES = "Yes";
    static constexpr std::string_view NO = "No";

    /// Tells the player that something costs more than they have; `textKey` says what.
    static std::shared_ptr<DialogYesNo> CreateNotEnoughDiamonds(std::string_view textKey);

    /// The texts are translated already. An empty answer has no button.
    DialogYesNo(std::string_view headerText, std::string_view text, std::string_view yes, std::string_view no = {});

protected:
    void Opened() override;

private:
    static std::shared_ptr<QVButton> AddAnswer(FSpacer& row, std::string_view text, std::string_view data);
    void HandleButtonRelease(engine::Button& button) { CloseBy(button); }

    std::shared_ptr<QVButton> _buttonNo;
    std::shared_ptr<QVButton> _buttonYes;
};

} // namespace gulpo
