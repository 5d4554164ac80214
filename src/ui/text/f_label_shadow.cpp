/*
 * Keeps two labels in step, with the same text and anchors, and sizes the spacer by the front
 * label alone.
 */
#include "ui/text/f_label_shadow.h"

namespace gulpo {

FLabelShadow::FLabelShadow(std::string_view fontName, std::string_view text, engine::TextParams params)
    : FSpacer(FSpacerType::Horizontal),
      _shadow(AddStatic<engine::Label>(fontName, "", params)),
      _label(AddStatic<engine::Label>(fontName, "", params)) {
    _shadow->SetColor(engine::BLACK);
    _shadow->SetAlpha(0.5f);
    _shadow->SetPosition(1, -1);
    // Both labels were built empty, so this call gives them their text and the spacer its first
    // size.
    SetText(text);
}

void FLabelShadow::SetText(std::string_view text) {
    _shadow->SetText(text);
    _label->SetText(text);
    SetWidth(textRect().width);
    SetHeight(textRect().height);
}

void FLabelShadow::SetAnchorX(float anchor) {
    _shadow->SetAnchorX(anchor);
    _label->SetAnchorX(anchor);
}

void FLabelShadow::SetAnchorY(float anchor) {
    _shadow->SetAnchorY(anchor);
    _label->SetAnchorY(anchor);
}

} // namespace gulpo
