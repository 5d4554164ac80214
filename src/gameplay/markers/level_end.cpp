/*
 * Holds two pairs of label and shadow, one for digits and one for other text, and shows the pair
 * that suits the text between the halves of the line. Set-up picks the pair, then has the base
 * class lay out the row. From then on the base class drives the line and calls back here to ask
 * whether a pass counts and to colour the label.
 */
#include "gameplay/markers/level_end.h"

#include "platform/text/label.h"
#include "ui/layout/f_spacer.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr std::string_view SCORE_FONT = "Font_Score";
constexpr int TEXT_FONT_SIZE = 500;

bool IsDigitsOnly(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

LevelEnd::LevelEnd()
    : MarkerLine(GizmoTypes::LevelEnd, 2 * Defines::GUI_SPACING),
      _labelSpacer(std::make_shared<FSpacer>(FSpacerType::Vertical)),
      _label(std::make_shared<engine::Label>(SCORE_FONT, " ")),
      _labelShadow(std::make_shared<engine::Label>(SCORE_FONT, " ")),
      _labelText(std::make_shared<QVLabel>(Defines::font, " ", TEXT_FONT_SIZE)),
      _labelShadowText(std::make_shared<QVLabel>(Defines::font, " ", TEXT_FONT_SIZE)) {
    MakeShadow(*_labelShadow);
    MakeShadow(*_labelShadowText);
    AddLabel(_labelSpacer);
}

template <class Label>
void LevelEnd::ShowLabel(const std::shared_ptr<Label>& label, const std::shared_ptr<Label>& shadow,
                         std::string_view text) {
    label->SetText(text);
    shadow->SetText(text);
    // A line can be set up again with the other kind of text, so the former pair has to go first.
    _labelSpacer->RemoveAllChildren();
    _labelSpacer->AddStaticChild(shadow);
    _labelSpacer->AddChild(label);
    _labelSpacer->UpdatePositions();
    // The shadow copies the label's position, which is settled only by the layout above.
    PlaceShadow(*shadow, *label);
}

void LevelEnd::SetupLevelEnd(float y, LineListener& game, std::string_view text, int levelNr) {
    _levelNr = levelNr;
    if (IsDigitsOnly(text)) {
        ShowLabel(_label, _labelShadow, text);
    } else {
        ShowLabel(_labelText, _labelShadowText, text);
    }
    // Comes last, as the halves of the line are placed around the label that was just chosen.
    SetupLine(y, game);
}

bool LevelEnd::TryPass(LineListener& game) {
    if (!game.isPlaying()) {
        // The line then stays unpassed, and is asked again at the next update.
        return false;
    }
    game.LevelEndPassed(*this);
    return true;
}

void LevelEnd::SetLabelColor(const engine::Color& color) {
    _label->SetColor(color);
    _labelText->SetColor(color);
}

} // namespace gulpo
