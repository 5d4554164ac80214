/*
 * Shows one numbered cell of the grid in one of four looks, each a background picture with a
 * label. A look changes only what is drawn: whether the challenge may be played is decided
 * elsewhere, from its info.
 */
#include "screens/dialogs/challenges/challenge_button.h"

#include <string>

#include "core/text/defines.h"
#include "ui/text/qv_label.h"

namespace gulpo {

ChallengeButton::ChallengeButton(int number) : FButtonScale("Button_Challenges"), _number(number) {
    content = Add<FSpacer>(FSpacerType::Horizontal);
    _labelNr = content->Add<QVLabel>(Defines::font, " ", Defines::textFontSizeSmall);
    content->UpdatePositions();
}

void ChallengeButton::SetLook(Look look) {
    // Each look sets picture, text, scale and colour anew, because a cell is reused for other sets
    // and must keep nothing of its former look. The two locked looks blank the number out.
    switch (look) {
    case Look::Locked:
        SetElement("Button_Challenge_Locked");
        SetText(" ", 1, unlockedColor);
        break;
    case Look::Unlockable:
        SetElement("Button_Challenge_Unlockable");
        SetText(" ", 1, unlockedColor);
        break;
    case Look::Playable:
        SetElement("Button_Challenge_Unlocked");
        SetText(std::to_string(_number), 1, unlockedColor);
        break;
    case Look::Cleared:
        SetElement("Button_Challenge_Cleared");
        SetText(std::to_string(_number), 0.7f, clearedColor);
        break;
    }
}

void ChallengeButton::SetText(std::string_view text, float scale, const engine::Color& color) {
    _labelNr->SetText(text);
    _labelNr->SetScale(scale);
    _labelNr->SetColor(color);
}

void ChallengeButton::BringToFront() {
    MoveToFront();
    // Moving the cell only puts it above its own row, so the row has to move too. The cell must
    // already be in one.
    container()->MoveToFront();
}

} // namespace gulpo
