/*
 * Checks wrapping and truncation without a font: every character is one unit wide, so a width is
 * simply a number of code points.
 */
#include <gtest/gtest.h>

#include "platform/widgets/text_wrap.h"

namespace gulpo::test {
namespace {

float OneWide(char32_t /*codePoint*/) {
    return 1;
}

TEST(TextWrap, BreaksOnlyWhereTheScriptAllows) {
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    for (const auto& [text, width, wrapped] : {
             // Filling lines greedily would give \"aa bb cc\" and a lone \"dd\". No-break spaces
             // hold a number together, a full stop may not begin a line, and an opening bracket
             // may not end one.
             Case{"", 5, ""},
             Case{"just fits", 9, "just fits"},
             Case{"aa bb cc dd", 8, "aa bb\ncc dd"}, // evened out
             Case{"one\n\ntwo three", 6, "one\n\ntwo\nthree"},
             Case{"a 1\u00A0234\u202F!", 7, "a\n1\u00A0234\u202F!"},
             Case{"abcdefg", 3, "abc\ndef\ng"},
             Case{"一二三四五六", 4, "一二三\n四五六"},
             Case{"一二三。四", 3, "一二\n三。四"},
             Case{"一二「三四", 3, "一二\n「三四"},
             Case{"一二Gulpo三", 6, "一二\nGulpo三"},
             Case{"가 나다라", 4, "가\n나다라"},
         }) {
        EXPECT_EQ(engine::WrapText(text, width, OneWide), wrapped);
    }
}

TEST(TextWrap, TruncatesToOneLine) {
    EXPECT_EQ(engine::TruncateText("ab\ncd", 5, OneWide), "ab cd");
    // Six letters exceed 5, and the ellipsis takes one of the five places.
    EXPECT_EQ(engine::TruncateText("Привет", 5, OneWide), "Прив…");
    EXPECT_EQ(engine::TruncateText("ab", 0, OneWide), "…");
}

} // namespace
} // namespace gulpo::test
