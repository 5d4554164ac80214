/*
 * Builds a column out of a stretched throat picture with thin red end blocks, and fills the rest
 * of the screen's width with plain red blocks at its sides.
 */
#include "screens/mascot/throat.h"

#include "platform/device/screen.h"
#include "platform/scene/slice_sprite.h"
#include "screens/mascot/skin.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float END_BLOCK_HEIGHT = 4;
constexpr float DEPTH_BELOW_MOUTH = 70;

} // namespace

Throat::Throat() : FSpacer(FSpacerType::Vertical) {
    const engine::AtlasElement& element = engine::GetElement("Menu_Monsters/Throat");
    const float fullWidth = 1.1f * Screen::width();

    AddChild(MakeBlock(fullWidth, END_BLOCK_HEIGHT, THROAT_RED));
    const auto gullet = Add<engine::SliceSprite>(element, element.sourceSize.x, 0.75f * Screen::height(),
                                                 engine::Insets{.top = 50, .bottom = 120});
    AddChild(MakeBlock(fullWidth, END_BLOCK_HEIGHT, THROAT_RED));
    UpdatePositions();

    // On a screen 400 wide with a gullet of 300, a block is 100 wide and centred at 200, so it
    // covers 150 to 250, past the screen's edge at 200.
    const float sideWidth = Screen::width() - gullet->width();
    for (const float side : {-1.0f, 1.0f}) {
        const auto block = MakeBlock(sideWidth, gullet->height(), THROAT_RED);
        block->SetX(side * (gullet->width() + sideWidth) / 2);
        AddStaticChild(block);
    }
    // Leaves the gullet's lower end 70 points below the parent's origin.
    SetY(gullet->height() / 2 - DEPTH_BELOW_MOUTH);
}

} // namespace gulpo
