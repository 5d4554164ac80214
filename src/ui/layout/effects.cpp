/*
 * Makes labels and buttons with preset looks and fits nodes to a width. The overloads of
 * ScaleToFitWidth pick the width that suits their type and leave the decision to Shrink, which
 * replaces the node's scale on both axes.
 */
#include "ui/layout/effects.h"

#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "platform/text/label.h"
#include "ui/buttons/qv_button.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

// Never enlarges: a width of 200 with a limit of 100 sets the scale to 0.5, while a width of 80
// leaves it untouched.
void Shrink(engine::Node& node, float width, float maxWidth) {
    if (maxWidth < width) {
        node.SetScale(maxWidth / width);
    }
}

} // namespace

std::shared_ptr<engine::Label> Effects::CreateHeader(std::string_view text) {
    auto label = std::make_shared<engine::Label>("Font_Big", text);
    label->SetColor(Defines::headerTextColor);
    return label;
}

std::shared_ptr<QVButton> Effects::CreateBigButton(std::string_view element, std::string_view text,
                                                   std::string_view badgeElementName) {
    return QVButton::CreateWithLabelAndBadge(element, Defines::font, Defines::buttonFontSize, Defines::buttonTextColor,
                                             text, badgeElementName, Defines::buttonTextOffset, {0, 0}, 0);
}

void Effects::ScaleToFitWidth(QVLabel& label, float maxWidth) {
    // The reset must precede the measuring, so that a label shrunk for a longer text can grow
    // back.
    label.SetScale(1);
    Shrink(label, label.width(), maxWidth);
}

void Effects::ScaleToFitWidth(FSpacer& spacer, float maxWidth) {
    Shrink(spacer, spacer.width(), maxWidth);
}

void Effects::ScaleToFitWidth(engine::Label& label, float maxWidth) {
    Shrink(label, label.textRect().width, maxWidth);
}

void Effects::ScaleToFitWidth(engine::Sprite& sprite, float maxWidth) {
    Shrink(sprite, sprite.width(), maxWidth);
}

void Effects::WrapToFitWidth(QVLabel& label, float maxWidth) {
    // The match is exact; any other language name takes the second branch.
    if (TextManager::GetInstance().language() == "ChineseSimplified") {
        label.Split(maxWidth);
    } else {
        label.FitToWidth(maxWidth);
    }
}

} // namespace gulpo
