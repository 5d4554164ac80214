#pragma once

#include <optional>
#include <string_view>

#include "platform/math/color.h"
#include "ui/html/html_parser.h"

namespace gulpo {

/// The parameters of a piece of pseudo-HTML. "alpha" of an `<fsprite/>` is its own attribute of that name, or else
/// "fsprite-alpha" of the style around it. A value that cannot be read counts as missing.
class HtmlParameters {
public:
    /// Refers to all three for as long as it lives.
    HtmlParameters(std::string_view prefix, const HtmlAttributes& attributes, const HtmlAttributes& style)
        : _prefix(prefix), _attributes(attributes), _style(style) {}

    /// For a piece without a tag of its own.
    HtmlParameters(std::string_view prefix, const HtmlAttributes& style);

    std::optional<std::string_view> Text(std::string_view name) const;
    float Number(std::string_view name, float fallback) const;

    /// "#RRGGBB"; anything else is white.
    engine::Color Color(std::string_view name) const;

    /// A size, which only the tag itself can give. It may be a percentage where there is a `whole`.
    std::optional<float> Length(std::string_view name, std::optional<float> whole) const;

private:
    std::string_view _prefix;
    const HtmlAttributes& _attributes;
    const HtmlAttributes& _style;
};

} // namespace gulpo
