/*
 * Factory functions that build a button around a row of content. They create the caption, lay it
 * out in a row with an optional badge, and pass the row to Hold, which makes it a child and widens
 * the button if asked to. The button keeps the row in content, which is what shrinks with it on a
 * press.
 */
#include "ui/buttons/qv_button.h"

#include <utility>

#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

/// Lays out a label, behind a badge if there is one, and then nudges both by their offsets.
std::shared_ptr<FSpacer> CreateRow(const std::shared_ptr<QVLabel>& label, engine::Vec2 labelOffset,
                                   std::string_view badgeElementName = {}, engine::Vec2 badgeOffset = {},
                                   float spacing = 0) {
    auto row = std::make_shared<FSpacer>(FSpacerType::Horizontal);
    row->SetSpacing(spacing);
    const auto badge = badgeElementName.empty() ? nullptr : row->Add<engine::Sprite>(badgeElementName);
    row->AddChild(label);
    row->UpdatePositions();

    // The offsets are added after the layout, since UpdatePositions sets the positions they build
    // on. Laying the row out again would lose them.
    label->SetPosition(label->position() + labelOffset);
    if (badge) {
        badge->SetPosition(badge->position() + badgeOffset);
    }
    return row;
}

std::shared_ptr<QVLabel> CreateCaption(engine::Font* font, int fontSize, const engine::Color& color,
                                       std::string_view text) {
    auto label = std::make_shared<QVLabel>(font, text, fontSize);
    label->SetColor(color);
    return label;
}

} // namespace

std::shared_ptr<QVButton> QVButton::Create(std::string_view elementName) {
    return std::make_shared<QVButton>(elementName);
}

std::shared_ptr<QVButton> QVButton::CreateWithLabel(std::string_view elementName, engine::Font* font, int fontSize,
                                                    const engine::Color& textColor, std::string_view text,
                                                    engine::Vec2 labelOffset, bool resize, float innerPadding) {
    auto button = Create(elementName);
    // Must be set before Hold, which uses the padding to decide whether the button is too narrow
    // and how wide it becomes.
    button->innerPaddingWhenScaled = innerPadding;
    button->Hold(CreateRow(CreateCaption(font, fontSize, textColor, text), labelOffset), resize);
    return button;
}

std::shared_ptr<QVButton> QVButton::CreateWithLabelAndBadge(std::string_view elementName, engine::Font* font,
                                                            int fontSize, const engine::Color& textColor,
                                                            std::string_view text, std::string_view badgeElementName,
                                                            engine::Vec2 labelOffset, engine::Vec2 badgeOffset,
                                                            float spacing) {
    const auto label = CreateCaption(font, fontSize, textColor, text);
    // This route always allows the button to widen, and it keeps the button's default padding.
    return CreateWithContent(elementName, CreateRow(label, labelOffset, badgeElementName, badgeOffset, spacing));
}

std::shared_ptr<QVButton> QVButton::CreateWithContent(std::string_view elementName, std::shared_ptr<FSpacer> content) {
    auto button = Create(elementName);
    button->Hold(std::move(content), true);
    return button;
}

void QVButton::Hold(std::shared_ptr<FSpacer> newContent, bool resize) {
    content = std::move(newContent);
    AddChild(content);
    // Without resize the button keeps the size of its element, even if the content is wider.
    if (resize) {
        UpdateWidth(content->width());
    }
}

void QVButton::UpdateWidth(float newWidth) {
    // Content that already fits changes nothing, so this never makes a button narrower.
    if (IsTooNarrowFor(newWidth)) {
        WidenFor(newWidth);
    }
}

void QVButton::AddSliceSprite() {
    // Skips the test for width, so the button takes the size of its content even when that is
    // smaller: with content of 100 and a padding of 10, a button 300 wide becomes 120. The button
    // must already hold content, as the pointer is not checked.
    WidenFor(content->width());
}

} // namespace gulpo
