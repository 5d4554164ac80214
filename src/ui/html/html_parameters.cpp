/*
 * Turns the text values of a piece of pseudo-HTML into strings, numbers, colours and lengths. Text
 * tries the tag's own attribute and then the prefixed one of the style; Number and Color go
 * through it, while Length asks the tag alone. Text that cannot be read ends as the caller's
 * fallback, as white or as no value, so callers need no error path.
 */
#include "ui/html/html_parameters.h"

#include <cmath>
#include <string>

#include "core/utility/parse_number.h"

namespace gulpo {
namespace {

// The constructor without a tag binds a reference to this, so it has to outlive those objects; a
// temporary would not.
const HtmlAttributes NO_ATTRIBUTES;

/// Far beyond any screen, yet small enough that a layout's sums and products stay finite.
constexpr float MAX_NUMBER = 1e6f;

std::optional<std::string_view> Find(const HtmlAttributes& attributes, std::string_view name) {
    const auto entry = attributes.find(name);
    return entry == attributes.end() ? std::nullopt : std::optional<std::string_view>(entry->second);
}

std::optional<float> ParseNumber(std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    // NaN fails this comparison too, so it is dropped together with infinities and oversized
    // values.
    return number && std::abs(*number) <= MAX_NUMBER ? number : std::nullopt;
}

} // namespace

HtmlParameters::HtmlParameters(std::string_view prefix, const HtmlAttributes& style)
    : HtmlParameters(prefix, NO_ATTRIBUTES, style) {}

std::optional<std::string_view> HtmlParameters::Text(std::string_view name) const {
    const auto own = Find(_attributes, name);
    // An own attribute that is present but empty still wins, since the style is asked only when
    // the name is absent.
    return own ? own : Find(_style, std::string(_prefix).append("-").append(name));
}

float HtmlParameters::Number(std::string_view name, float fallback) const {
    return ParseNumber(Text(name).value_or("")).value_or(fallback);
}

engine::Color HtmlParameters::Color(std::string_view name) const {
    const std::string_view text = Text(name).value_or("");
    const bool isRgb = text.starts_with('#') && text.size() == std::string_view("#RRGGBB").size();
    return isRgb ? engine::ParseColor(text).value_or(engine::WHITE) : engine::WHITE;
}

std::optional<float> HtmlParameters::Length(std::string_view name, std::optional<float> whole) const {
    const std::string_view text = Find(_attributes, name).value_or("");
    if (whole && text.ends_with('%')) {
        const auto percent = ParseNumber(text.substr(0, text.size() - 1));
        // With a whole of 320, "50%" gives 320 * 50 / 100 = 160.
        return percent ? std::optional(*whole * *percent / 100) : std::nullopt;
    }
    return ParseNumber(text);
}

} // namespace gulpo
