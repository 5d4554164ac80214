/*
 * Lets the player step through the splatter colours with two arrows around a label. Settings holds
 * the only copy of the choice: Step changes and saves it there, and UpdateSplatterColor reads it
 * back to name it.
 */
#include "screens/dialogs/settings/splatter_color_picker.h"

#include <array>
#include <string_view>

#include "core/math/qv_math.h"
#include "core/records/settings.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "ui/dialogs/dialog_gulpo.h"

namespace gulpo {
namespace {

// Indexed by the saved number, so 0 reads "RED" and 5 "RAINBOW"; reordering the keys would rename
// the players' saved choices.
constexpr std::array<std::string_view, SplatterColors::nrOfSplatterColors> COLOR_KEYS{"RED",    "GREEN",  "BLUE",
                                                                                      "YELLOW", "PURPLE", "RAINBOW"};

} // namespace

SplatterColorPicker::SplatterColorPicker()
    : FSpacer(FSpacerType::Horizontal), _labelSplatterColor(DialogGulpo::CreateLabel("-")) {
    SetSpacing(Defines::GUI_SPACING);
    Add<QVButton>("Button_Prev_Small")->Released.Connect(this, [this] { Step(-1); });
    AddChild(_labelSplatterColor);
    Add<QVButton>("Button_Next_Small")->Released.Connect(this, [this] { Step(1); });
    UpdateSplatterColor();
}

void SplatterColorPicker::UpdateSplatterColor() {
    const int color = Settings::instance().splatterColor;
    // A number outside the table leaves the label as it was, which is "-" on a new picker.
    if (color >= 0 && color < SplatterColors::nrOfSplatterColors) {
        _labelSplatterColor->SetText(Text(COLOR_KEYS[color]));
    }
    UpdatePositions();
}

void SplatterColorPicker::Step(int direction) {
    int& color = Settings::instance().splatterColor;
    // The sum can be -1 or nrOfSplatterColors, one past either end, so it passes through Wrap
    // before it is stored.
    color = QVMath::Wrap(color + direction, SplatterColors::nrOfSplatterColors);
    Settings::Save();
    UpdateSplatterColor();
}

} // namespace gulpo
