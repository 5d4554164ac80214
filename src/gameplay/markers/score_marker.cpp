/*
 * Shows a text and its shadow on a marker line that reports to the game when it is passed. Both
 * labels hold a single space until a setup gives them their text.
 */
#include "gameplay/markers/score_marker.h"

#include "platform/device/screen.h"
#include "ui/layout/effects.h"
#include "ui/layout/f_spacer.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr int FONT_SIZE = 300;

} // namespace

ScoreMarker::ScoreMarker()
    : MarkerLine(GizmoTypes::ScoreMarker, 3 * Defines::GUI_SPACING),
      _label(std::make_shared<QVLabel>(Defines::font, " ", FONT_SIZE)),
      _labelShadow(row().AddStatic<QVLabel>(Defines::font, " ", FONT_SIZE)) {
    MakeShadow(*_labelShadow);
    AddLabel(_label);
}

void ScoreMarker::SetupScoreMarker(float y, LineListener& game, std::string_view text) {
    _label->SetText(text);
    _labelShadow->SetText(text);
    // The fit depends on the text, so it comes after SetText. It keeps two spacings of the
    // screen's width free.
    Effects::ScaleToFitWidth(*_label, engine::Screen::width() - 2 * Defines::GUI_SPACING);
    SetupLine(y, game);
    // Comes last, when the label has its final text and scale.
    PlaceShadow(*_labelShadow, *_label);
}

bool ScoreMarker::TryPass(LineListener& game) {
    game.ScoreMarkerPassed(*this);
    return true;
}

void ScoreMarker::SetLabelColor(const engine::Color& color) {
    _label->SetColor(color);
}

} // namespace gulpo
