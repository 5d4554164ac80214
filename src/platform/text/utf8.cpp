/*
 * Converts text between UTF-8 and UTF-32 with the utfcpp library, putting a replacement character
 * where decoding meets broken input.
 */
#include "platform/text/utf8.h"

#include <iterator>

#include <utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    DecodeUtf8(text, codePoints);
    return codePoints;
}

void DecodeUtf8(std::string_view text, std::u32string& codePoints) {
    codePoints.clear();
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codePoints));
        if (invalid == text.end()) {
            break;
        }
        codePoints += U'\uFFFD';
        // Only one byte is skipped, so a cut-off E2 82 gives two U+FFFD.
        next = invalid + 1;
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    // The checked call throws on a surrogate or a value above U+10FFFF.
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

} // namespace engine
