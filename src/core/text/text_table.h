#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gulpo {

struct TextEntry {
    std::string key;
    std::string text;

    bool operator==(const TextEntry&) const = default;
};

/// Reads a language file: UTF-8 lines in pairs, a key and then its text. A last key without a text is left out.
///
/// Texts take the escapes of regular expressions: `\n`, `\t` and their like, `\x41`, `\u00A0`, `\101` and `\cJ`. Before
/// any other character, a backslash is dropped.
std::vector<TextEntry> ParseTextTable(std::string_view file);

} // namespace gulpo
