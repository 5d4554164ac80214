/*
 * Builds the sprite or button that a tag describes. Both creators look up the atlas element first
 * and give up without it, then derive the scale from the size of the finished node, and set the
 * colours after that. A button's label comes last, because AddLabel divides by the scale that the
 * button has by then.
 */
#include "ui/html/inline_nodes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/log.h"
#include "platform/text/label.h"

namespace gulpo {
namespace {

// A parameter that was not given yields nothing silently; only a name that the atlas lacks is
// logged.
std::optional<std::string_view> ElementName(const HtmlParameters& parameters, std::string_view parameter) {
    const auto name = parameters.Text(parameter);
    if (name && !engine::AtlasManager::instance().FindElement(*name)) {
        engine::LogWarning("FPseudoHtmlText : there is no atlas element \"{}\".", *name);
        return std::nullopt;
    }
    return name;
}

/// The scale that gives one axis the size asked for, if one is.
std::optional<float> ScaleFor(std::optional<float> wanted, std::optional<float> most, float own) {
    // A maximum counts only beside a wanted size. Wanted 200, at most 150 and an own size of 100
    // give 150 / 100 = 1.5.
    return wanted ? std::optional(std::min(*wanted, most.value_or(*wanted)) / own) : std::nullopt;
}

void ApplyCommonParameters(engine::Node& node, engine::Vec2 ownSize, const HtmlParameters& parameters, float maxWidth) {
    const auto across =
        ScaleFor(parameters.Length("width", maxWidth), parameters.Length("max-width", maxWidth), ownSize.x);
    // Heights are given no whole, so percentages work for "width" and "max-width" only.
    const auto up = ScaleFor(parameters.Length("height", {}), parameters.Length("max-height", {}), ownSize.y);
    const float scale = parameters.Number("scale", 1);
    // An axis without a size follows the other one, which keeps the proportions. For a node of 100
    // by 40, a width of 50 alone gives 0.5 on both axes, and a "scale" of 2 then brings both to 1.
    node.SetScaleX(scale * across.value_or(up.value_or(1)));
    node.SetScaleY(scale * up.value_or(across.value_or(1)));
    node.SetAlpha(parameters.Number("alpha", 1));
    node.data = parameters.Text("data").value_or("");
}

void AddLabel(engine::Button& button, std::string_view fontName, std::string_view text,
              const HtmlParameters& parameters) {
    engine::Label& label = button.AddLabel(fontName, text, parameters.Color("label-color"));
    // A negative value stands for a missing "label-scale" and leaves the label's scale as it is; 0
    // is a valid scale.
    const float labelScale = parameters.Number("label-scale", -1);
    if (labelScale >= 0 && button.scaleX() != 0 && button.scaleY() != 0) {
        // The division cancels the button's own scale: in a button at 0.5, a "label-scale" of 1
        // sets 2, and 2 * 0.5 is 1 again. The check above keeps a button scaled to 0 from being a
        // divisor.
        label.SetScaleX(labelScale / button.scaleX());
        label.SetScaleY(labelScale / button.scaleY());
    }
    label.SetPosition(std::nearbyint(label.x()), std::nearbyint(label.y()));
}

} // namespace

std::shared_ptr<engine::Sprite> CreateInlineSprite(const HtmlParameters& parameters, float maxWidth) {
    const auto element = ElementName(parameters, "src");
    if (!element) {
        return nullptr;
    }
    auto sprite = std::make_shared<engine::Sprite>(*element);
    ApplyCommonParameters(*sprite, sprite->textureRect().size(), parameters, maxWidth);
    sprite->SetColor(parameters.Color("color"));
    return sprite;
}

std::shared_ptr<engine::Button> CreateInlineButton(const HtmlParameters& parameters, float maxWidth,
                                                   std::string_view fontName) {
    const auto up = ElementName(parameters, "src");
    if (!up) {
        return nullptr;
    }
    // A "down" element that is missing or unknown falls back to the "src" element.
    auto button = std::make_shared<engine::Button>(*up, ElementName(parameters, "down").value_or(*up),
                                                   ElementName(parameters, "over").value_or(""),
                                                   std::string(parameters.Text("sound").value_or("")));
    // The size comes from the hit rectangle here, not from a texture as for a sprite.
    ApplyCommonParameters(*button, button->hitRect().size(), parameters, maxWidth);
    button->SetColors(parameters.Color("color-up"), parameters.Color("color-down"));
    if (const auto text = parameters.Text("label")) {
        AddLabel(*button, fontName, *text, parameters);
    }
    return button;
}

} // namespace gulpo
