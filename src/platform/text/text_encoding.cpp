/*
 * Picks an encoding by the mark at the start of the bytes and converts to UTF-8. Bytes without a
 * wide mark pass through unchecked, less a UTF-8 mark.
 */
#include "platform/text/text_encoding.h"

#include <array>
#include <iterator>

#include <utf8.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

/// The mark is one code unit long.
struct WideEncoding {
    // Two of the marks contain zero bytes, so they need literals that carry their length.
    std::string_view mark;
    bool isBigEndian;
};

/// The longer marks come first, since one of them starts like a shorter one.
constexpr std::array<WideEncoding, 4> WIDE_ENCODINGS{
    {{"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}}};

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
    // Two bytes mean UTF-16 and four UTF-32.
    const std::size_t unitSize = encoding.mark.size();
    std::u32string units;
    // Starts behind the mark; an incomplete unit at the end is dropped.
    for (std::size_t start = unitSize; start + unitSize <= bytes.size(); start += unitSize) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < unitSize; ++i) {
            // Little-endian units are read from their last byte: 41 00 gives 0x0041. The cast
            // keeps bytes from 0x80 up from turning negative and setting the higher bits.
            unit = unit << 8 | static_cast<unsigned char>(bytes[start + (encoding.isBigEndian ? i : unitSize - 1 - i)]);
        }
        units += unit;
    }

    std::string text;
    try {
        if (unitSize == 2) {
            utf8::utf16to8(units.begin(), units.end(), std::back_inserter(text));
        } else {
            utf8::utf32to8(units.begin(), units.end(), std::back_inserter(text));
        }
    } catch (const utf8::exception&) {
        // What was converted before the invalid sequence is already in the text and stays.
        text += "\uFFFD";
    }
    return text;
}

} // namespace

std::string DecodeText(std::string_view bytes) {
    for (const WideEncoding& encoding : WIDE_ENCODINGS) {
        if (bytes.starts_with(encoding.mark)) {
            return DecodeWide(bytes, encoding);
        }
    }
    return std::string(bytes.substr(bytes.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0));
}

} // namespace engine
