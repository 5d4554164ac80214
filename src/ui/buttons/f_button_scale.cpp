/*
 * Adds a caption, with or without a badge, to an icon button and widens the button when the two do
 * not fit.
 */
#include "ui/buttons/f_button_scale.h"

#include "platform/text/label.h"

namespace gulpo {
namespace {

/// The part of a widened button's height that it claims in a layout.
constexpr float LAYOUT_HEIGHT = 0.9f;

} // namespace

engine::Label& FButtonScale::AddLabel(std::string_view fontName, std::string_view text, const engine::Color& color) {
    engine::Label& caption = Button::AddLabel(fontName, text, color);
    UpdateWidth(caption.textRect().width);
    return caption;
}

engine::Label& FButtonScale::AddLabelAndBadge(std::string_view fontName, std::string_view text,
                                              std::string_view badgeElement, const engine::Color& color) {
    engine::Label& caption = Button::AddLabel(fontName, text, color);
    const auto badge = Add<engine::Sprite>(badgeElement);
    const float textWidth = caption.textRect().width;
    // For a text 100 wide centred on 0 and a badge 20 wide, the badge is centred on -50 and the
    // text moves to 10. They meet at -40 and together span -60 to 60, so the pair stays centred.
    badge->SetPosition(caption.x() - textWidth / 2, caption.y());
    caption.SetX(caption.x() + badge->width() / 2);

    if (IsTooNarrowFor(textWidth + badge->width())) {
        WidenFor(textWidth + badge->width(), {.bottom = BACKGROUND_INSETS.bottom});
    }
    return caption;
}

void FButtonScale::UpdateWidth(float newWidth) {
    if (IsTooNarrowFor(newWidth)) {
        WidenFor(newWidth);
        // Has to follow WidenFor, which takes the nine-slice's height from this sprite.
        sprite().SetHeight(LAYOUT_HEIGHT * sprite().height());
    }
}

} // namespace gulpo
