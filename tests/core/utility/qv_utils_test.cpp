/*
 * Small helpers for numbers, fonts, logging and parsing are called directly and compared with
 * exact results. Those that depend on the locale, on assets or on the log get a headless engine
 * first, while parsing needs none.
 */
#include <gmock/gmock.h>

#include "core/utility/parse_number.h"
#include "core/utility/qv_utils.h"
#include "platform/scene/sprite.h"
#include "platform/text/label.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

const engine::BitmapFont& LoadScoreFont() {
    return engine::BitmapFont::Load("Font_Score", "Font_Score", "Atlases/Font_Score");
}

TEST(QVUtils, GroupsDigitsAsTheDeviceDoes) {
    // German groups digits with points, so the result shows that the device's locale is used.
    const HeadlessEngine engine({.locale = "de_DE"});
    EXPECT_EQ(QVUtils::GetFormattedValue(1234567), "1.234.567");
    EXPECT_EQ(QVUtils::GetFormattedValue(-5), "-5");
}

TEST(QVUtils, OneGlyphMakesATextPrintable) {
    const HeadlessEngine engine;
    // The score font has the 7 but not the other character, and one match is enough. A null font
    // is allowed and has no characters.
    EXPECT_TRUE(QVUtils::HasPrintableCharacters(&LoadScoreFont(), "日7"));
    EXPECT_FALSE(QVUtils::HasPrintableCharacters(&LoadScoreFont(), "日"));
    EXPECT_FALSE(QVUtils::HasPrintableCharacters(nullptr, "7"));
}

TEST(QVUtils, LogsATreeIndentedByDepth) {
    const HeadlessEngine engine;
    const auto root = std::make_shared<engine::Container>();
    // Add returns the new child, so the sprite ends up two levels below the root and gets two
    // dashes.
    root->Add<engine::Container>()->Add<engine::Sprite>("Blank")->SetPosition(1.5f, -2);
    root->Add<engine::Label>(LoadScoreFont(), "12");

    // Remembers where the tree begins, since the engine may have logged lines before.
    const std::size_t before = engine.log().size();
    QVUtils::LogContainer(*root, 0);
    EXPECT_THAT(std::vector(engine.log().begin() + before, engine.log().end()),
                testing::ElementsAre("Container", "-Container", "--Sprite, (1.5, -2), Blank", "-Label, (0, 0), 12"));
}

TEST(ParseNumber, TakesWholeTextsOnly) {
    // Spaces around the number and a leading plus are accepted.
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    // The last one is a proper number but too large for an int.
    for (const char* text : {"", " ", "1.5", "12a", "+-1", "99999999999"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    // Even well-formed input is refused when it is not finite or, like 1e99, too large for a
    // float.
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace gulpo::test
