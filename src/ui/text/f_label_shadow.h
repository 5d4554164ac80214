/*
 * Pairs two labels of one font and passes each call on to one of them or, for the text and the
 * anchors, to both. Getters of text, size and anchors ask the front label. The shadow has no state
 * besides its own label, so its offset is that label's position within the spacer.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/label.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

/// A bitmap label over a darker copy of itself. In a layout it is as big as the text without its shadow.
class FLabelShadow : public FSpacer {
public:
    FLabelShadow(std::string_view fontName, std::string_view text, engine::TextParams params = {});

    const std::string& text() const { return _label->text(); }
    void SetText(std::string_view text);
    engine::Rect textRect() const { return _label->textRect(); }

    /// `color` and `textColor` are the same thing.
    const engine::Color& color() const { return textColor(); }
    const engine::Color& textColor() const { return _label->color(); }
    float textAlpha() const { return _label->alpha(); }
    // Recolours the front text only; the shadow keeps its colour and alpha.
    void SetColor(const engine::Color& color) { SetTextColor(color); }
    void SetTextColor(const engine::Color& color) { _label->SetColor(color); }
    void SetTextAlpha(float alpha) { _label->SetAlpha(alpha); }

    const engine::Color& shadowColor() const { return _shadow->color(); }
    float shadowAlpha() const { return _shadow->alpha(); }
    float shadowOffsetX() const { return _shadow->x(); }
    float shadowOffsetY() const { return _shadow->y(); }
    void SetShadowColor(const engine::Color& color) { _shadow->SetColor(color); }
    void SetShadowAlpha(float alpha) { _shadow->SetAlpha(alpha); }
    void SetShadowOffsetX(float offset) { _shadow->SetX(offset); }
    void SetShadowOffsetY(float offset) { _shadow->SetY(offset); }

    float anchorX() const { return _label->anchorX(); }
    float anchorY() const { return _label->anchorY(); }
    void SetAnchorX(float anchor);
    void SetAnchorY(float anchor);

private:
    // Declared before `_label`, so it is initialised and added to the spacer first, whatever order
    // the constructor lists them in.
    std::shared_ptr<engine::Label> _shadow;
    std::shared_ptr<engine::Label> _label;
};

} // namespace gulpo
