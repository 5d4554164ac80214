#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gulpo {

/// What stands in for a placeholder: a text or a whole number.
struct TextArgument {
    explicit TextArgument(std::string_view value) : text(value) {}
    explicit TextArgument(std::integral auto value) : text(std::to_string(value)) {}

    std::string text;
};

/// Replaces "{0}", "{1}" and so on by the arguments; "{{" and "}}" are single braces. A placeholder without an
/// argument, or any other brace, stays as it is, so a slip in a translation shows instead of stopping the game.
std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FormatText(pattern, {TextArgument(arguments)...});
}

} // namespace gulpo
