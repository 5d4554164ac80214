/*
 * Walks the pattern once from the left, taking a placeholder or a character off its front at each
 * step. An argument's text goes straight to the result, so braces inside it are not read as
 * placeholders.
 */
#include "core/text/text_format.h"

#include <charconv>

namespace gulpo {

namespace {

/// When the pattern starts with the placeholder of an argument, takes that off and gives the argument.
const TextArgument* TakePlaceholder(std::string_view& pattern, std::initializer_list<TextArgument> arguments) {
    if (!pattern.starts_with('{')) {
        return nullptr;
    }
    std::size_t index = 0;
    const char* end = pattern.data() + pattern.size();
    const auto [stop, error] = std::from_chars(pattern.data() + 1, end, index);
    // Anything but a closed number below the count of arguments fails with the pattern untouched,
    // so "{2}" with two arguments is copied as it stands.
    if (error != std::errc() || stop == end || *stop != '}' || index >= arguments.size()) {
        return nullptr;
    }
    pattern = {stop + 1, end};
    return arguments.begin() + index;
}

} // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (const TextArgument* argument = TakePlaceholder(pattern, arguments)) {
            text += argument->text;
        } else {
            text += pattern.front();
            // A doubled brace is taken off whole after adding one: "{{0}}" comes out as "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

} // namespace gulpo
