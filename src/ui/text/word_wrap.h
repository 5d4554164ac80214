#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gulpo {

struct WrapRules {
    /// Lines stay narrower than this; 0 turns wrapping off.
    float width = 0;

    /// How many breaks may go between words, or -1 for any number. The text ends where it would need another.
    int maxBreaks = -1;

    /// Whether the characters of a tag like `<color=#FF0000>` take no room, its closing bracket aside.
    bool hasTags = true;
};

using CharacterWidths = std::function<float(char32_t)>;

/// Breaks one paragraph at its spaces, and inside a word that is wider than a line.
std::u32string WrapWords(std::u32string_view paragraph, const WrapRules& rules, const CharacterWidths& characterWidth);

/// The words that fit on the first line, or as much as fits of the first word.
std::u32string_view TruncateWords(std::u32string_view paragraph, const WrapRules& rules,
                                  const CharacterWidths& characterWidth);

} // namespace gulpo
