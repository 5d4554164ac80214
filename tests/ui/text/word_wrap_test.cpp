/*
 * Checks the wrapping and truncating functions without a font: every character measures 1, so a
 * width is simply a number of characters.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/utf8.h"
#include "ui/text/word_wrap.h"

namespace gulpo::test {
namespace {

TEST(WordWrapTest, BreaksTextOfCharactersOneUnitWide) {
    struct Case {
        std::string text;
        WrapRules rules;
        std::string expected;
    };
    // A line of words has to stay narrower than the width: "aa bb" is 5 wide, so it holds together
    // at 6 but is split at 5. A width of 0 turns wrapping off, and text beyond the last allowed
    // break is dropped. Tags take no width unless hasTags is false, when "<" is a character like
    // the others.
    const std::vector<Case> cases{
        {"aa bb cc", {6}, "aa bb\ncc"},
        {"aa bb cc", {5}, "aa\nbb\ncc"},
        {"aa bb cc", {0}, "aa bb cc"},
        {"", {6}, ""},
        {"abcdefghij", {4}, "abc\ndef\nghij"},
        {"日本語のテキスト", {4}, "日本語\nのテキ\nスト"},
        {"aa bbbbbbbb c", {6}, "aa\nbbbb\nbbbb\nc"},
        {"aa bb cc dd ee", {.width = 6, .maxBreaks = 1}, "aa bb\ncc"},
        {"aa bb cc", {.width = 6, .maxBreaks = 0}, "aa bb"},
        {"abcdefgh", {.width = 4, .maxBreaks = 0}, "abcdef"},
        {"<color=#FF0000>aa</color> bb cc", {8}, "<color=#FF0000>aa</color> bb\ncc"},
        {"<aa bb cc", {.width = 7, .hasTags = false}, "<aa bb\ncc"},
    };
    for (const auto& [text, rules, expected] : cases) {
        const std::u32string wrapped = WrapWords(engine::DecodeUtf8(text), rules, [](char32_t) { return 1.0f; });
        EXPECT_EQ(engine::EncodeUtf8(wrapped), expected) << text << " at " << rules.width;
    }
}

TEST(WordWrapTest, TruncatesBetweenWordsOrInsideAFirstWordThatIsTooWide) {
    // The limit of 6 is exclusive here too, so "abcdef" loses its last letter. A leading space
    // counts as a character, while a tag does not.
    const std::vector<std::pair<std::u32string, std::u32string>> cases{
        {U"aa bb", U"aa bb"},           {U"aa bb cc", U"aa bb"}, {U"aa bbbbbbbb", U"aa"}, {U"abcdef", U"abcde"},
        {U"abcdefghijklm n", U"abcde"}, {U" abcdefg", U" abcd"}, {U"<b>aa bb", U"<b>aa"}, {U"", U""}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(std::u32string(TruncateWords(text, {.width = 6}, [](char32_t) { return 1.0f; })), expected);
    }
}

} // namespace
} // namespace gulpo::test
