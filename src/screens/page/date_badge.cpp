/*
 * Builds a calendar leaf, a sprite with a number over it, that stays hidden until Show gives it a
 * day.
 */
#include "screens/page/date_badge.h"

#include <string>

#include "core/text/defines.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr int DAY_FONT_SIZE = 250;

} // namespace

DateBadge::DateBadge() : FSpacer(FSpacerType::Horizontal) {
    Add<engine::Sprite>("Date")->SetColor(Defines::textColor);
    // Show replaces the 15 before it makes the leaf visible.
    _labelDate = AddStatic<QVLabel>(Defines::font, "15", DAY_FONT_SIZE);
    _labelDate->SetColor(Defines::textColor);
    _labelDate->SetY(-5);
    UpdatePositions();

    // The top safe area is taken off as well, so the leaf starts below it.
    SetScale(0.8f);
    SetPosition(-engine::Screen::halfWidth() + halfWidth() + Defines::GUI_SPACING,
                engine::Screen::halfHeight() - halfHeight() - Defines::GUI_SPACING - Core::safeAreaTop);
    SetVisible(false);
}

void DateBadge::Show(int dayOfMonth) {
    _labelDate->SetText(std::to_string(dayOfMonth));
    SetVisible(true);
}

} // namespace gulpo
