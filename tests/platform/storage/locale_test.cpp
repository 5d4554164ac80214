/*
 * Checks how a locale is read from the spellings that systems use, and how it groups the digits of
 * a number. Each row takes one text through the parser and then compares the name, the language
 * and a formatted number, so a mistake in parsing also shows up in the later columns.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/storage/locale.h"
#include "platform/storage/number_format.h"

namespace gulpo::test {
namespace {

using engine::FormatGrouped;
using engine::Locale;

TEST(LocaleTest, GivesItsNameItsLanguageAndItsGrouping) {
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> cases = {
        {"en_US.UTF-8", "en_US", "English", "1,234,567"},
        {"de_DE@euro", "de_DE", "German", "1.234.567"},
        {"de_CH", "de_CH", "German", "1’234’567"},
        {"fr", "fr", "French", "1\u00A0234\u00A0567"},
        {"pt-pt", "pt_PT", "Portuguese", "1\u00A0234\u00A0567"},
        {"pt_BR", "pt_BR", "Portuguese", "1.234.567"},
        {"es_MX", "es_MX", "Spanish", "1,234,567"},
        {"zh_CN", "zh_CN", "ChineseSimplified", "1,234,567"},
        {"zh-Hant-TW", "zh_TW", "ChineseTraditional", "1,234,567"},
        {"tlh", "tlh", "Unknown", "1,234,567"},
        {"C.UTF-8", "en", "English", "1,234,567"},
        {"", "en", "English", "1,234,567"},
    };
    for (const auto& [text, name, language, million] : cases) {
        const Locale locale = Locale::Parse(text);
        EXPECT_EQ(locale.name(), name) << text;
        EXPECT_EQ(locale.englishLanguageName(), language) << text;
        EXPECT_EQ(FormatGrouped(1234567, locale), million) << text;
    }
}

TEST(LocaleTest, GroupingLeavesTheSignAndShortNumbersAlone) {
    EXPECT_EQ(FormatGrouped(0, {}), "0");
    EXPECT_EQ(FormatGrouped(-999, {}), "-999");
    EXPECT_EQ(FormatGrouped(1000, {}), "1,000");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it before
    // grouping would overflow.
    EXPECT_EQ(FormatGrouped(std::numeric_limits<std::int64_t>::min(), {}), "-9,223,372,036,854,775,808");
}

} // namespace
} // namespace gulpo::test
