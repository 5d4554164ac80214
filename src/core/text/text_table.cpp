/*
 * Turns the contents of a language file into pairs of key and text in a single pass.
 * ParseTextTable takes two lines at a time; the helpers share one convention, a view named rest
 * from whose front they remove what they have used. Keys stay as written, and only texts go
 * through Unescape. The views point into the caller's buffer, while the entries own their strings.
 */
#include "core/text/text_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/text/utf8.h"

namespace gulpo {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Runs parallel to ESCAPED_CONTROLS: n has index 4 in both, so a new letter needs its control at
// the same index.
constexpr std::string_view ESCAPE_LETTERS = "abefnrtv";
constexpr std::string_view ESCAPED_CONTROLS = "\a\b\x1B\f\n\r\t\v";

// A lone \r ends a line just as \n and \r\n do, and the last line needs no break. Empty lines
// count, so a single stray one makes keys of the texts after it.
std::optional<std::string_view> TakeLine(std::string_view& rest) {
    if (rest.empty()) {
        return std::nullopt;
    }
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    rest.remove_prefix(line.size());
    rest.remove_prefix(rest.starts_with("\r\n") ? 2 : std::min<std::size_t>(rest.size(), 1));
    return line;
}

/// Takes a character code off the front: `prefixLength` characters, then `minDigits` to `maxDigits` digits.
std::optional<char32_t> TakeCode(std::string_view& rest, int prefixLength, int base, int minDigits, int maxDigits) {
    const std::string_view digits = rest.substr(prefixLength, maxDigits);
    unsigned code = 0;
    const auto length = std::from_chars(digits.data(), digits.data() + digits.size(), code, base).ptr - digits.data();
    // Too few digits leave rest untouched, so \x4G comes out as x4G.
    if (length < minDigits) {
        return std::nullopt;
    }
    rest.remove_prefix(prefixLength + length);
    return code;
}

/// Takes an escape off the front, its backslash being gone already. Nothing when it has no special meaning.
std::optional<char32_t> TakeEscape(std::string_view& rest) {
    if (const std::size_t index = ESCAPE_LETTERS.find(rest.front()); index != std::string_view::npos) {
        rest.remove_prefix(1);
        return ESCAPED_CONTROLS[index];
    }
    if (rest.starts_with('c') && rest.size() > 1 && std::isalpha(static_cast<unsigned char>(rest[1]))) {
        // Either case gives the same control: J is 74 and j is 106, and both leave 10, the line
        // feed.
        const char32_t control = rest[1] % 32;
        rest.remove_prefix(2);
        return control;
    }
    if (rest.starts_with('x')) {
        return TakeCode(rest, 1, 16, 2, 2);
    }
    return rest.starts_with('u') ? TakeCode(rest, 1, 16, 4, 4) : TakeCode(rest, 0, 8, 1, 3);
}

std::string Unescape(std::string_view rest) {
    std::string text;
    while (!rest.empty()) {
        // A backslash that ends the text is kept. Of two in a row, the second is copied below and
        // does not start another escape.
        if (rest.starts_with('\\') && rest.size() > 1) {
            rest.remove_prefix(1);
            if (const std::optional<char32_t> escaped = TakeEscape(rest)) {
                text += engine::EncodeUtf8({&*escaped, 1});
                continue;
            }
        }
        text += rest.front();
        rest.remove_prefix(1);
    }
    return text;
}

} // namespace

std::vector<TextEntry> ParseTextTable(std::string_view file) {
    // The mark would otherwise become part of the first key.
    if (file.starts_with(BYTE_ORDER_MARK)) {
        file.remove_prefix(BYTE_ORDER_MARK.size());
    }
    std::vector<TextEntry> entries;
    while (const std::optional<std::string_view> key = TakeLine(file)) {
        if (const std::optional<std::string_view> text = TakeLine(file)) {
            entries.push_back({std::string(*key), Unescape(*text)});
        }
    }
    return entries;
}

} // namespace gulpo
