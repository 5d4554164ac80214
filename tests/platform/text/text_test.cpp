/*
 * Checks text by what reaches the screen: a test sets text, takes a screenshot and compares the
 * box around the bright pixels with the box that the engine measured, or compares two shots byte
 * for byte. The fixture keeps one mesh on the stage and most tests change its text in place. Ink()
 * turns pixels into points for them, so its scale and threshold decide what they can see.
 */
#include <gtest/gtest.h>

#include "platform/text/label.h"
#include "platform/text/text_mesh.h"
#include "platform/text/utf8.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

class Text : public testing::Test {
protected:
    Text() { engine.stage().Add<engine::ObjectNode>()->SetObject(mesh); }

    /// The box around the bright pixels, in points.
    engine::Rect Ink() {
        const engine::Image shot = engine.Screenshot();
        // The box starts inside out, so a shot without bright pixels gives a width of -2,000,000.
        // The markup test counts on that negative width.
        engine::Vec2 low(1e6f);
        engine::Vec2 high(-1e6f);
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.PixelAt(x, y)[0] > 200) {
                    // Moves the origin to the middle, turns y upwards and takes two pixels to the
                    // point: in a shot 640 pixels wide, x = 340 becomes 10.
                    const engine::Vec2 point = engine::Vec2(x - shot.width / 2, shot.height / 2 - y) / 2.0f;
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    HeadlessEngine engine;
    engine::Font* font = engine::Font::Load("Fonts/Foo");
    std::shared_ptr<engine::TextMesh> mesh = std::make_shared<engine::TextMesh>(font, "", 300);
};

TEST_F(Text, EveryScriptFillsTheBoxThatWasMeasured) {
    for (const char* text : {"Gulpo HUNGRY", "Голодный монстр", "はらぺこ怪獣", "배고픈 괴물"}) {
        SCOPED_TRACE(text);
        for (const char32_t codePoint : engine::DecodeUtf8(text)) {
            EXPECT_TRUE(font->HasCharacter(codePoint));
        }
        mesh->SetText(text);
        const engine::Rect ink = Ink();
        EXPECT_NEAR(ink.width, mesh->bounds().width, 8);
        EXPECT_NEAR(ink.center().x, 0, 2);
        EXPECT_GT(ink.height, 15);
        EXPECT_GE(ink.bottom(), mesh->bounds().bottom());
        EXPECT_LE(ink.top(), mesh->bounds().top());

        // This mesh never joins the stage, so its size has to be known without a frame being
        // drawn.
        const engine::TextMesh offStage(font, text, 300);
        EXPECT_EQ(offStage.bounds().size(), mesh->bounds().size());
    }
}

TEST_F(Text, AFontSizeIsAnEmOfATenthOfAsManyPoints) {
    // The typeface's capitals stand two thirds of an em high, and the mesh's size is 300.
    mesh->SetText("H");
    EXPECT_NEAR(Ink().height, 30 * 2 / 3.0f, 2);
}

TEST_F(Text, TheLanguageChoosesTheShapeOfASharedCharacter) {
    mesh->SetText("直");
    engine::SetTextLanguage("ja");
    const auto japanese = engine.Screenshot().bytes;
    engine::SetTextLanguage("zh-Hans");
    EXPECT_TRUE(engine.Screenshot().bytes != japanese);
}

TEST_F(Text, LooksTheSameAfterTheGlyphTextureRanFull) {
    mesh->SetText("Gulp");
    const auto before = engine.Screenshot().bytes;
    // Asks for one new character after another until the glyph texture has been rebuilt. The mesh
    // gets no new text meanwhile, yet has to look the same.
    for (char32_t codePoint = U'一'; engine::Font::rebuildCount() == 0; ++codePoint) {
        font->GetGlyph({codePoint, 300});
    }
    EXPECT_TRUE(engine.Screenshot().bytes == before);
}

TEST_F(Text, MarkupIsObeyedOnlyInRichText) {
    mesh->SetText("Gulp");
    const float plainWidth = mesh->bounds().width;
    mesh->SetText("<color=#00FF00>Gulp</color>");
    EXPECT_EQ(mesh->bounds().width, plainWidth);
    EXPECT_LT(Ink().width, 0) << "nothing has any red in it";
    mesh->SetRichText(false);
    // The tags are now drawn as well, 27 characters instead of 4.
    EXPECT_GT(Ink().width, 3 * plainWidth);
}

TEST_F(Text, BrokenUtf8IsReplacedInsteadOfTrusted) {
    // 0xFF cannot occur in UTF-8, C3 A9 is é, and E3 opens a three-byte sequence that the end cuts
    // off.
    EXPECT_EQ(engine::DecodeUtf8("a\xFF\xC3\xA9\xE3"), U"a\uFFFD\u00E9\uFFFD");
}

TEST_F(Text, BitmapLabelsDrawAroundTheirAnchor) {
    engine::BitmapFont::Load("Font_Score", "Font_Score", "Atlases/Font_Score");
    for (const char* fontName : {"Font_Score", "Font_Big"}) {
        SCOPED_TRACE(fontName);
        const auto label = engine.stage().Add<engine::Label>(fontName, "1,234\n5");
        // This anchor puts the bottom right corner on the origin, hence the zeros below.
        label->SetAnchor(1, 0);
        const engine::Rect ink = Ink();
        EXPECT_NEAR(ink.right(), 0, 5);
        EXPECT_NEAR(ink.left(), label->textRect().left(), 8);
        EXPECT_NEAR(ink.bottom(), 0, 10);
        EXPECT_NEAR(ink.top(), label->textRect().top(), 15);
        label->RemoveFromContainer();
    }
}

} // namespace
} // namespace gulpo::test
