/*
 * Draws sprites with special shapes and compares the position, texture area and colour of their
 * quads with values worked out from the atlas element. Each test adds its sprites to an empty
 * stage, so the index of a quad follows the order of adding and, within a sprite, the order in
 * which it builds its parts.
 */
#include <gtest/gtest.h>

#include "support/ui_harness.h"
#include "ui/sprites/circle.h"
#include "ui/sprites/f_bicolor_sprite.h"
#include "ui/sprites/f_sub_sprite.h"
#include "ui/sprites/tiled_sprite.h"

namespace gulpo::test {
namespace {

class SpritesTest : public testing::Test, public UiHarness {
protected:
    static void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 0.001f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.width, expected.width, tolerance);
        EXPECT_NEAR(actual.height, expected.height, tolerance);
    }

    // Texture coordinates are far smaller numbers than positions, so they need a finer tolerance.
    static constexpr float UV_TOLERANCE = 1e-6f;
};

TEST_F(SpritesTest, SubSpritesOfATrimmedElementFitTogetherAgain) {
    const engine::AtlasElement& element = engine::GetElement("Menu_Monsters/Pupil_Left");
    const engine::Vec2 size = element.sourceSize;
    Add<engine::Sprite>(element)->SetAnchor(0, 0);
    Add<FSubSprite>(element.name, engine::Rect{0, 0, 0.5f, 0.5f})->SetAnchor(0, 0);
    const auto topRight = Add<FSubSprite>(element.name, engine::Rect{0.5f, 0.5f, 0.5f, 0.5f});
    // This quarter is anchored at its centre, which lies at three quarters of the full size.
    topRight->SetPosition(0.75f * size);

    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(topRight->width(), size.x / 2);
    // The same three corners have to meet on the screen and in the texture: both lower left
    // corners, the point where the quarters touch, and both upper right corners.
    for (const auto rect : {&DrawnQuad::bounds, &DrawnQuad::uvBounds}) {
        EXPECT_LT(glm::distance((quads[1].*rect).bottomLeft(), (quads[0].*rect).bottomLeft()), 1e-5);
        EXPECT_LT(glm::distance((quads[1].*rect).topRight(), (quads[2].*rect).bottomLeft()), 1e-5);
        EXPECT_LT(glm::distance((quads[2].*rect).topRight(), (quads[0].*rect).topRight()), 1e-5);
    }
}

TEST_F(SpritesTest, TilesGrowRowByRowFromTheAnchor) {
    const auto sprite = Add<TiledSprite>("Blank", 2, 3);
    sprite->SetAnchorY(0);
    const engine::Vec2 tile = sprite->element().sourceSize;

    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 6u);
    // Only the vertical anchor moved, so the two columns still lie on either side of 0 while the
    // three rows start at 0.
    ExpectRect(quads[0].bounds, {-tile.x, 0, tile.x, tile.y});
    ExpectRect(quads[5].bounds, {0, 2 * tile.y, tile.x, tile.y});
    ExpectRect(quads[5].uvBounds, sprite->element().uvRect, UV_TOLERANCE);
}

TEST_F(SpritesTest, AFillCropsItsLastTilesInsteadOfSqueezingThem) {
    const engine::AtlasElement& element = engine::GetElement("Blank");
    Add<FilledSprite>("Blank", 250.0f, 100.0f, 100 / element.sourceSize.x, 100 / element.sourceSize.y);

    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 3u);
    const engine::Rect& uv = element.uvRect;
    // Tiles of 100 fill 250 as 100 + 100 + 50. The run starts at -125, so the third begins at 75
    // and shows only half of the texture's width.
    ExpectRect(quads[2].bounds, {75, -50, 50, 100});
    ExpectRect(quads[2].uvBounds, {uv.x, uv.y, uv.width / 2, uv.height}, UV_TOLERANCE);
}

TEST_F(SpritesTest, TwoColoursMakeAVerticalGradient) {
    const auto sprite = Add<FBicolorSprite>("Blank");
    sprite->SetTopAlpha(1.5f);
    sprite->SetBottomColor({1, 0, 0, 1});
    sprite->SetBottomAlpha(0.2f);

    const auto colors = DrawnQuads().at(0).colors;
    // The 1.5 set above is limited to 1.
    EXPECT_EQ(sprite->topAlpha(), 1);
    EXPECT_EQ(colors[1], engine::WHITE);
    // Drawn colours are multiplied by their alpha, so red at 0.2 becomes 0.2 in both channels.
    EXPECT_LT(glm::distance(colors[2], engine::Color(0.2f, 0, 0, 0.2f)), 0.01);
}

TEST_F(SpritesTest, ARingGrowsInwardFromItsRadius) {
    Add<Circle>("Blank", 10.0f, 5.0f, 4)->SetRadius(30);
    const auto quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 4u);
    // Each of the four parts covers a quarter. Its bounds end exactly at the radius of 30, so the
    // thickness must lie inside.
    ExpectRect(quads[0].bounds, {0, 0, 30, 30});
    ExpectRect(quads[3].bounds, {0, -30, 30, 30});
}

} // namespace
} // namespace gulpo::test
