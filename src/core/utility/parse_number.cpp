/*
 * Trims the blanks, lets from_chars read the rest and accepts the number only when every character
 * was used, by one template for both types.
 */
#include "core/utility/parse_number.h"

#include <charconv>
#include <cmath>

namespace gulpo {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars takes no leading plus, so one is dropped here; +-5 keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // 12px fails because reading stops before the end. The finite check turns away inf and nan,
    // which from_chars accepts for a float.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

} // namespace gulpo
