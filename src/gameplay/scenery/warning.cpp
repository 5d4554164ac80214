/*
 * Builds a sign once, in its constructor: a picture and a label are laid out in a vertical spacer,
 * and two plates are then fitted behind them. The layout has to be updated first, because the
 * plates take their place and size from it.
 */
#include "gameplay/scenery/warning.h"

#include "core/text/defines.h"
#include "platform/scene/slice_sprite.h"
#include "ui/text/qv_label.h"

namespace gulpo {

Warning::Warning(std::string_view topElement, std::string_view text) : _spacer(Add<FSpacer>(FSpacerType::Vertical)) {
    constexpr float GAP = 2 * Defines::GUI_SPACING;

    _spacer->SetSpacing(GAP);
    _spacer->Add<engine::Sprite>(topElement);
    const auto label = _spacer->Add<QVLabel>(Defines::font, text, Defines::textFontSizeSmall);
    label->SetLineSpacing(Defines::lineSpacing);
    _spacer->UpdatePositions();

    const auto textPlate = _spacer->AddStatic<engine::Sprite>("Blank");
    textPlate->SetColor(engine::ColorFromHex(0xB5102F));
    textPlate->SetPosition(label->position());
    textPlate->SetSize(label->width() + GAP, label->height() + GAP);
    textPlate->MoveToBack();

    const auto board = _spacer->AddStatic<engine::SliceSprite>("Warning_Background", width() + 2 * GAP,
                                                               height() + 2 * GAP, engine::Insets::All(5));
    // Sent to the back after the text plate, so the board ends up behind that too.
    board->MoveToBack();
}

} // namespace gulpo
