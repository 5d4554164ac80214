/*
 * Feeds short texts to the CSV reader and compares the resulting rows. Covered are quoting, the
 * different line ends, the four ways to treat an empty line, and the encodings told apart by a
 * byte order mark.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "services/consent/csv_file_reader.h"

namespace gulpo::test {
namespace {

using namespace std::string_literals;
using Grid = std::vector<CsvFileReader::Row>;

Grid Read(const std::string& text, EmptyLineBehavior emptyLines = EmptyLineBehavior::Ignore) {
    std::istringstream stream(text);
    Grid grid;
    CsvFileReader(stream, emptyLines).ReadAll(grid);
    return grid;
}

TEST(CsvFileReader, ReadsPlainAndQuotedValues) {
    // A trailing comma yields an empty last value. Quotes count only at the start of a value, and
    // text after the closing quote is taken literally, so "a"b"c becomes ab"c. Inside quotes a
    // line break is kept but reduced to \n, and a quote left open ends with the text.
    const std::vector<std::pair<std::string, Grid>> cases{
        {"", {}},
        {"a, b ,c,\nd", {{"a", " b ", "c", ""}, {"d"}}},
        {"a\r\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
        {R"("a,""b""",c"d,"")", {{R"(a,"b")", R"(c"d)", ""}}},
        {R"("a"b"c,d)", {{R"(ab"c)", "d"}}},
        {"\"a\r\n\nb\",c", {{"a\n\nb", "c"}}},
        {"a,\"open\n", {{"a", "open"}}},
    };
    for (const auto& [text, grid] : cases) {
        EXPECT_EQ(Read(text), grid) << text;
    }
}

TEST(CsvFileReader, TreatsEmptyLinesAsTold) {
    EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::NoColumns), (Grid{{"a"}, {}, {"b"}}));
    EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::EmptyColumn), (Grid{{"a"}, {""}, {"b"}}));
    EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::Ignore), (Grid{{"a"}, {"b"}}));
    EXPECT_EQ(Read("a\n\nb", EmptyLineBehavior::EndOfFile), (Grid{{"a"}}));
}

TEST(CsvFileReader, LetsAByteOrderMarkDecideTheEncoding) {
    // The s suffix keeps the zero bytes, which would otherwise end the string. The UTF-32 mark
    // begins with the same two bytes as the little-endian UTF-16 mark, so the longer one has to be
    // tried first.
    for (const std::string& bytes :
         {"\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s, "\xFF\xFE\0\0\xE9\0\0\0"s}) {
        EXPECT_EQ(Read(bytes), Grid{{"é"}});
    }
    // Ends in half of a surrogate pair, which has to become the replacement character.
    EXPECT_EQ(Read("\xFF\xFE\xE9\0\0\xD8"s), Grid{{"é\uFFFD"}});
}

} // namespace
} // namespace gulpo::test
