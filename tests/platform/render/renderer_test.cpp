/*
 * Draws small scenes through the headless engine and checks single pixels of the result. A test
 * puts sprites on a stage, stores a screenshot in `shot`, and then asks what is seen at points in
 * screen coordinates, with the origin at the centre and y pointing up. The probes read the stored
 * picture, not the live scene, so a change to the scene needs a new screenshot before it can be
 * seen. One test counts draw calls instead.
 */
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"
#include "platform/runtime/error.h"
#include "platform/scene/radial_wipe_sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/slice_sprite.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace gulpo::test {
namespace {

using engine::Color;
using engine::Shader;
using engine::Vec2;

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

class Renderer : public testing::Test {
protected:
    static engine::Sprite& AddBox(engine::Container& parent, Vec2 position, Vec2 size, const Color& color) {
        engine::Sprite& box = *parent.Add<engine::Sprite>("Blank");
        box.SetPosition(position);
        box.SetSize(size.x, size.y);
        box.SetColor(color);
        return box;
    }

    // Flips y, because pixel rows run downwards, then turns the point into a fraction of the
    // screen and that into a pixel. On a screen 320 points wide, x = -100 gives -100 / 320 + 0.5 =
    // 0.1875 of the width. The tolerance absorbs 8-bit rounding. The point must lie on the screen,
    // as nothing clamps the pixel here.
    testing::AssertionResult Shows(Vec2 point, const Color& expected) const {
        const glm::ivec2 pixel = (point * Vec2(1, -1) / engine::Screen::size() + 0.5f) * Vec2(shot.width, shot.height);
        const Color seen = shot.ColorAt(pixel.x, pixel.y);
        if (glm::distance(seen, expected) < 0.02f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    // This member shares its name with the namespace. `engine::` still finds the namespace, since
    // a lookup before `::` ignores variables.
    HeadlessEngine engine;
    engine::Image shot;
};

// The clockwise quarter turn takes the blue box from (120, 0) to (0, -120); the other way round it
// would show at (0, 120). Its alpha multiplies to 0.5 * 0.5 = 0.25 over black. The point (25, 0)
// lies in both the red and the green box, so the one added later wins.
TEST_F(Renderer, PaintsInOrderWithInheritedAlphaAndClockwiseRotation) {
    AddBox(engine.stage(), {0, 0}, {100, 100}, RED);
    AddBox(engine.stage(), {50, 0}, {100, 20}, GREEN);
    const auto turned = engine.stage().Add<engine::Container>();
    turned->SetRotation(90);
    turned->SetAlpha(0.5f);
    AddBox(*turned, {120, 0}, {20, 20}, BLUE).SetAlpha(0.5f);

    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({25, 30}, RED));
    EXPECT_TRUE(Shows({25, 0}, GREEN));
    EXPECT_TRUE(Shows({0, -120}, {0, 0, 0.25f, 1}));
    EXPECT_TRUE(Shows({0, 120}, engine::BLACK));
}

TEST_F(Renderer, CamerasScrollCullAndClipTheirOwnStages) {
    engine::Scene& scene = engine::Scene::instance();
    scene.camera().cullingMask = 1;
    // Seen from y = 200, the box at (-100, 200) appears at (-100, 0).
    scene.camera().position = {0, 200};
    AddBox(engine.stage(), {-100, 200}, {20, 20}, RED);

    engine::Camera& column = scene.AddCamera("column");
    // Mask 2 has bit 1 set, which selects layer 1, the layer of the clipped stage below. The first
    // camera's mask has just bit 0, so it leaves that stage out.
    column.cullingMask = 2;
    column.depth = 1;
    // In fractions of the screen: on 320 points this spans x from -80 to 80, and the probes at 79
    // and 81 straddle its right edge.
    column.viewport = {0.25f, 0, 0.5f, 1};
    engine::Stage& clipped = scene.AddStage("clipped");
    clipped.SetLayer(1);
    AddBox(clipped, {0, 0}, {1000, 20}, GREEN);

    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({-100, 0}, RED));
    EXPECT_TRUE(Shows({79, 0}, GREEN));
    EXPECT_TRUE(Shows({81, 0}, engine::BLACK));
    // If the green strip scrolled with the first camera, it would show here, 200 points lower.
    EXPECT_TRUE(Shows({0, -200}, engine::BLACK));

    column.enabled = false;
    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({0, 0}, engine::BLACK));
}

TEST_F(Renderer, AClearingCameraFillsOnlyItsViewport) {
    engine::Camera& camera = engine::Scene::instance().camera();
    camera.backgroundColor = BLUE;
    // The left half of the screen, which is x from -160 to 0.
    camera.viewport = {0, 0, 0.5f, 1};

    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({-100, 0}, BLUE));
    EXPECT_FALSE(Shows({100, 0}, BLUE));
}

TEST_F(Renderer, EachShaderBlendsItsOwnWay) {
    // A half-transparent red, premultiplied, is tinted a dim yellow and drawn over blue.
    const auto texture = std::make_shared<engine::Texture>(engine::Image{1, 1, 4, {128, 0, 0, 128}});
    const auto& element = engine::AtlasManager::instance().RegisterTexture("red", texture);
    AddBox(engine.stage(), {0, 0}, {100, 100}, BLUE);
    engine::Sprite& sprite = *engine.stage().Add<engine::Sprite>(element);
    sprite.SetSize(50, 50);
    sprite.SetColor({0.5f, 0.5f, 0, 1});

    // The texel is about (0.5, 0, 0, 0.5), and tinted it becomes (0.25, 0, 0, 0.5). Basic lays
    // that over blue and leaves 1 - 0.5 = 0.5 of the blue, Additive keeps the blue whole, and
    // Opaque replaces it. AdditiveColor adds the tint to the texel by its alpha: 0.5 + 0.5 * 0.5 =
    // 0.75 red. SolidColored uses just the texel's alpha, so red and green are both 0.5 * 0.5 =
    // 0.25.
    for (const auto& [shader, expected] : {std::pair{Shader::Basic, Color{0.25f, 0, 0.5f, 1}},
                                           {Shader::Additive, {0.25f, 0, 1, 1}},
                                           {Shader::AdditiveColor, {0.75f, 0.25f, 0.5f, 1}},
                                           {Shader::SolidColored, {0.25f, 0.25f, 0.5f, 1}},
                                           {Shader::Opaque, {0.25f, 0, 0, 1}}}) {
        sprite.SetShader(shader);
        shot = engine.Screenshot();
        EXPECT_TRUE(Shows({0, 0}, expected)) << "shader " << static_cast<int>(shader);
    }
}

TEST_F(Renderer, ATextureInBandsShowsEachInItsRowsAndStopsTheGameWithoutOne) {
    const TempFolder folder;
    const auto band = [&folder](const std::string& name, int height, std::size_t channel) {
        engine::Image image = engine::Image::Transparent(2, height);
        for (std::size_t pixel = 0; pixel < image.bytes.size(); pixel += 4) {
            image.bytes[pixel + channel] = image.bytes[pixel + 3] = 255;
        }
        EXPECT_TRUE(image.SavePng(folder.path() / name));
        return engine::Texture::Band{folder.path() / name, 0};
    };
    std::vector<engine::Texture::Band> bands{band("top.png", 1, 1), band("bottom.png", 3, 2)};
    // The lambda leaves `top` at 0. This band begins under the single row of the first, and 1 + 3
    // rows fill the texture's height of 4.
    bands[1].top = 1;
    const auto whole = std::make_shared<engine::Texture>(bands, 2, 4);
    whole->SetFilter(engine::TextureFilter::Point);
    whole->DecodeAhead();
    engine.stage()
        .Add<engine::Sprite>(engine::AtlasManager::instance().RegisterTexture("bands", whole))
        ->SetSize(400, 400);
    // Four rows over 400 points make 100 points each, so the green row spans y from 100 to 200 and
    // the blue ones lie below it.
    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({0, 150}, GREEN));
    EXPECT_TRUE(Shows({0, 40}, BLUE));
    EXPECT_TRUE(Shows({0, -150}, BLUE));

    // A file that is missing, rows 1 to 3 left without a band, and bands out of order.
    for (const std::vector<engine::Texture::Band>& broken :
         {std::vector{bands[0], engine::Texture::Band{folder.path() / "gone.png", 1}}, std::vector{bands[0]},
          std::vector{bands[1], bands[0]}}) {
        // The count and the first file's name keep the three registered names apart. Building and
        // registering a broken texture must not throw; the error is expected from the drawing.
        engine.stage().Add<engine::Sprite>(engine::AtlasManager::instance().RegisterTexture(
            "broken" + std::to_string(broken.size()) + broken[0].file.filename().string(),
            std::make_shared<engine::Texture>(broken, 2, 4)));
        EXPECT_THROW(engine.Screenshot(), engine::StartupError);
        // A broken sprite left on the stage would make the next screenshot throw, whatever the
        // next case does.
        engine.stage().RemoveAllChildren();
    }
}

TEST_F(Renderer, OnlyTheTextureOrTheBlendingEndsADrawCall) {
    for (const Shader shader : {Shader::Opaque, Shader::Basic, Shader::Additive, Shader::SolidColored, Shader::Basic}) {
        AddBox(engine.stage(), {0, 0}, {10, 10}, RED).SetShader(shader);
    }
    // Opaque makes one call. The four boxes after it share the other, although their shaders
    // differ.
    EXPECT_EQ(engine::Scene::instance().Draw().drawCalls().size(), 2);
}

TEST_F(Renderer, DrawsMoreQuadsThanOneCallCanIndex) {
    for (std::size_t i = 0; i < engine::Batch::MAX_QUADS_PER_CALL; ++i) {
        AddBox(engine.stage(), {0, 0}, {1, 1}, RED);
    }
    // One quad more than a call can hold. It shows only if the batch goes on in a further call
    // instead of letting its indices overflow.
    AddBox(engine.stage(), {50, 0}, {10, 10}, GREEN);
    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({50, 0}, GREEN));
}

TEST_F(Renderer, ANineSliceKeepsItsBordersAndItsTrimmedMargins) {
    // Twelve points wide: two that were trimmed away, then red, green and blue.
    engine::Image stripes = engine::Image::Transparent(10, 1);
    for (int x = 0; x < 10; ++x) {
        // Columns 0 and 1 are red, 2 to 6 green and 7 to 9 blue, each with full alpha.
        stripes.PixelAt(x, 0)[x < 2 ? 0 : x < 7 ? 1 : 2] = stripes.PixelAt(x, 0)[3] = 255;
    }
    engine::Texture texture(stripes);
    texture.SetFilter(engine::TextureFilter::Point);
    // The trimmed image sits 2 points into an original 12 wide, and the left inset of 4 counts
    // those blank points. At a width of 200 the sprite is blank from -100 to -98, red to -96,
    // stretched green to 97 and blue to 100.
    const engine::AtlasElement element{"stripes", &texture, {0, 0, 1, 1}, {2, 0, 10, 4}, {12, 4}};
    engine.stage().Add<engine::SliceSprite>(element, 200, 20, engine::Insets{.right = 3, .left = 4});

    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({-99, 0}, engine::BLACK));
    EXPECT_TRUE(Shows({-97, 0}, RED));
    EXPECT_TRUE(Shows({-95, 0}, GREEN));
    EXPECT_TRUE(Shows({96, 0}, GREEN));
    EXPECT_TRUE(Shows({98, 0}, BLUE));
}

// 0.625 of a turn is 225 degrees. Measured clockwise from the top, the probes lie at 45, about
// 214, about 236 and about 354 degrees, so the first two are filled and the last two are not.
TEST_F(Renderer, ARadialWipeSweepsClockwiseFromTheTop) {
    engine.stage()
        .Add<engine::RadialWipeSprite>("Blank", engine::RadialWipeSprite::Direction::Clockwise, 0, 0.625f)
        ->SetSize(100, 100);
    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({48, 48}, engine::WHITE));
    EXPECT_TRUE(Shows({-30, -45}, engine::WHITE));
    EXPECT_TRUE(Shows({-45, -30}, engine::BLACK));
    EXPECT_TRUE(Shows({-5, 45}, engine::BLACK));
}

TEST_F(Renderer, TheGamesScreenshotLeavesTheModalSheetsOut) {
    AddBox(engine.stage(), {0, 0}, {100, 100}, RED);
    AddBox(engine::Scene::instance().overlayStage(), {0, 0}, {100, 100}, GREEN);
    engine.application().CaptureScreenshot("shot.png");
    // The capture is asked for above and carried out by a frame; the file is read after this step.
    engine.Step();

    shot = engine::Image::LoadPng(engine.dataFolder() / "shot.png").value();
    EXPECT_TRUE(Shows({0, 0}, RED));
    shot = engine.Screenshot();
    EXPECT_TRUE(Shows({0, 0}, GREEN));
}

} // namespace
} // namespace gulpo::test
