/*
 * Parses short strings and checks the tags found, their attributes and positions, and that
 * scanning stops at an unfinished tag.
 */
#include <gtest/gtest.h>

#include "ui/html/html_parser.h"

namespace gulpo::test {
namespace {

TEST(HtmlParserTest, ReadsEveryKindOfAttribute) {
    const std::string html = R"(é <img a="x >y" b = 'z' c=1/2 d a='last' /> tail)";
    // Names match in any case, a quoted ">" does not end the tag, and the last of two equal
    // attributes wins. The end position lies just behind the ">".
    const HtmlTag tag = HtmlParser(html).ParseNext("IMG", false).value();

    EXPECT_EQ(tag.Attributes, (HtmlAttributes{{"a", "last"}, {"b", "z"}, {"c", "1/2"}, {"d", ""}}));
    EXPECT_TRUE(tag.TrailingSlash);
    EXPECT_EQ(html.substr(0, tag.startPos), "é ");
    EXPECT_EQ(html.substr(tag.endPos), " tail");
}

TEST(HtmlParserTest, FindsOnlyTheTagsAskedFor) {
    const auto scan = [](std::string_view name, bool closingTagsToo) {
        // The tag inside the comment must not be reported.
        HtmlParser parser("<!DOCTYPE 'a > b'><a><!-- <b> --></a><B/></b><b never ends");
        std::string found;
        while (const auto tag = parser.ParseNext(name, closingTagsToo)) {
            found += (tag->Closing ? " /" : " ") + tag->Name;
        }
        return found;
    };
    EXPECT_EQ(scan("*", true), " !DOCTYPE a /a B /b");
    EXPECT_EQ(scan("*", false), " !DOCTYPE a B");
    EXPECT_EQ(scan("b", true), " B /b");
    EXPECT_EQ(scan("", true), "");
}

} // namespace
} // namespace gulpo::test
