/*
 * Checks labels drawn from bitmap and dynamic fonts by their measured text rectangles, the errors
 * they throw and the quads that get drawn.
 */
#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "support/ui_harness.h"
#include "ui/text/f_dynamic_font.h"
#include "ui/text/f_label_shadow.h"
#include "ui/text/fd_font_label.h"

namespace gulpo::test {
namespace {

const std::string FONT = "Fonts/Foo";

class BitmapLabelsTest : public testing::Test, public UiHarness {};

TEST_F(BitmapLabelsTest, AShadowFollowsItsTextBelowAndToTheRight) {
    const auto label = Add<FLabelShadow>("Font_Big", "long text");
    label->SetText("A");
    label->SetAnchorX(0);
    EXPECT_EQ(label->width(), engine::Label("Font_Big", "A").textRect().width);

    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 2u);
    // The shadow is drawn first, so quads[0] is the shadow and quads[1] the letter; y grows
    // upwards, which makes -1 one unit lower.
    EXPECT_NEAR(quads[0].bounds.x - quads[1].bounds.x, 1, 0.001);
    EXPECT_NEAR(quads[0].bounds.y - quads[1].bounds.y, -1, 0.001);
    EXPECT_NEAR(quads[0].colors[0].a, 0.5, 0.01);
}

TEST_F(BitmapLabelsTest, ADynamicFontHasToBeLoadedFirst) {
    EXPECT_THROW(FDFontLabel(FONT, "A", 20), engine::Error);
    EXPECT_THROW(FDynamicFont::LoadDynamicFont("Fonts/Missing"), engine::Error);
    FDynamicFont::LoadDynamicFont(FONT);
    FDynamicFont::LoadDynamicFont(FONT);
    EXPECT_TRUE(HasLogged("Loading font: Fonts/Foo"));

    const FDFontLabel plain(FONT, "AB", 20.9f);
    // The fraction of the size 20.9 is dropped. The offset makes each of the three lines, the
    // empty one included, 22 high, and the kerning widens AB by 6 in all.
    const FDFontLabel spaced(FONT, "AB\n\nA", 20, {.lineHeightOffset = 1, .kerningOffset = 3});
    EXPECT_EQ(plain.textRect().height, 20);
    EXPECT_EQ(spaced.textRect().height, 3 * 22);
    EXPECT_NEAR(spaced.textRect().width, plain.textRect().width + 6, 0.001);
}

TEST_F(BitmapLabelsTest, ADynamicLabelFindsItsGlyphsAgainAfterTheTextureWasRebuilt) {
    FDynamicFont::LoadDynamicFont(FONT);
    engine::Font& font = *engine::Font::Load(FONT);
    Add<FDFontLabel>(FONT, "gone", 20)->RemoveFromContainer();
    Add<FDFontLabel>(FONT, "A", 20);
    Step();
    DrawnQuads();

    const int rebuilds = engine::Font::rebuildCount();
    // Ever new large glyphs fill the texture until the font has to rebuild it. The count is taken
    // after the first drawing, so a rebuild caused by the labels themselves cannot end the loop
    // early.
    for (char32_t character = U'一'; engine::Font::rebuildCount() == rebuilds; ++character) {
        font.GetGlyph({.codePoint = character, .pixelSize = 200});
    }
    const engine::Rect drawn = DrawnQuads().at(0).uvBounds;
    EXPECT_EQ(drawn.bottomLeft(), font.GetGlyph({.codePoint = U'A', .pixelSize = 20}).uv.bottomLeft());
}

} // namespace
} // namespace gulpo::test
