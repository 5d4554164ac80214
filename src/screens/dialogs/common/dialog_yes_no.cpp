/*
 * Builds a header, a paragraph and up to two answer buttons, and closes with the data of the
 * pressed one as its result. The constructor creates the buttons, and `Opened` connects them.
 */
#include "screens/dialogs/common/dialog_yes_no.h"

#include "core/text/defines.h"
#include "core/text/text_manager.h"

namespace gulpo {

std::shared_ptr<DialogYesNo> DialogYesNo::CreateNotEnoughDiamonds(std::string_view textKey) {
    return std::make_shared<DialogYesNo>(Text("DIAMONDS"), Text(textKey), Text("OK"));
}

DialogYesNo::DialogYesNo(std::string_view headerText, std::string_view text, std::string_view yes, std::string_view no)
    : MenuDialog("DialogYesNo") {
    StartContent();
    AddHeader(headerText);
    AddDummy(1);
    AddParagraph(text);

    // Without any answer text there is no row at all, rather than an empty one that takes up
    // space.
    if (!yes.empty() || !no.empty()) {
        const auto answers = _content->Add<FSpacer>(FSpacerType::Horizontal);
        answers->SetSpacing(Defines::GUI_SPACING);
        // No is added first, so it comes before Yes in the row.
        _buttonNo = AddAnswer(*answers, no, NO);
        _buttonYes = AddAnswer(*answers, yes, YES);
        answers->UpdatePositions();
    }

    EndContent(DialogModes::FixedSize);
    AddHeaderbackground();
}

std::shared_ptr<QVButton> DialogYesNo::AddAnswer(FSpacer& row, std::string_view text, std::string_view data) {
    if (text.empty()) {
        // Null marks an answer that is not offered, which is why `Opened` tests each button before
        // it connects it.
        return nullptr;
    }
    auto button = CreateButton(text);
    button->data = data;
    row.AddChild(button);
    return button;
}

// Not before, so that the second half of a double tap cannot answer a question that nobody has read.
void DialogYesNo::Opened() {
    for (const auto& button : {_buttonNo, _buttonYes}) {
        if (button) {
            button->Released.Connect(this, &DialogYesNo::HandleButtonRelease);
        }
    }
    MenuDialog::Opened();
}

} // namespace gulpo
