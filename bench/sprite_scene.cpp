// The engine by itself: 600 moving, turning, translucent sprites over an opaque background.

#include <algorithm>
#include <cmath>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/trigonometric.hpp>

#include "measuring.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace gulpo::bench {
namespace {

// In pixels.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 1136;
constexpr int SPRITE_SIDE = 64;

constexpr int SPRITE_COUNT = 600;
constexpr int WARM_UP_FRAMES = 30;
constexpr int FRAMES = 300;

// `colorAt` gets the place as fractions of the size, from (0, 0) in the first pixel: x = 32 of 64
// is 0.5. The colour is multiplied by its alpha before it is stored, so the middle of `Disc`,
// (0.5, 0.5, 0.85) at alpha 0.8, becomes the bytes 102, 102, 173 and 204.
const engine::AtlasElement& Paint(const std::string& name, int width, int height, glm::vec4 (*colorAt)(engine::Vec2)) {
    engine::Image image = engine::Image::Transparent(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color color = colorAt(engine::Vec2(x, y) / engine::Vec2(width, height));
            const glm::u8vec4 bytes(glm::vec3(color) * color.a * 255.0f, color.a * 255);
            std::copy_n(&bytes.r, 4, image.PixelAt(x, y));
        }
    }
    return engine::AtlasManager::instance().RegisterTexture(name, std::make_shared<engine::Texture>(std::move(image)));
}

engine::Color Gradient(engine::Vec2 place) {
    return {place, 0.35f, 1};
}

// The alpha is 0.8 up to 0.38 from the middle and falls to 0 at 0.48, a soft edge of some 6 pixels
// in a side of 64. It ends just short of the image's border at 0.5.
engine::Color Disc(engine::Vec2 place) {
    return {place, 0.85f, std::clamp(8 * (0.48f - glm::length(place - 0.5f)), 0.0f, 0.8f)};
}

// One background and many discs that share a single texture. Where each disc is follows from its
// index and the frame number alone, so every launch draws the same frames.
class Swarm final : public engine::Container {
public:
    Swarm() {
        // Undoes the display scale, so that the sizes and positions below count in pixels.
        SetScale(1 / engine::Screen::resolutionLevel().displayScale);
        Add<engine::Sprite>(Paint("Gradient", WIDTH, HEIGHT, Gradient))->SetShader(engine::Shader::Opaque);
        const engine::AtlasElement& disc = Paint("Disc", SPRITE_SIDE, SPRITE_SIDE, Disc);
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            _sprites.push_back(Add<engine::Sprite>(disc));
        }
        ListenForUpdate(&Swarm::Move);
    }

private:
    void Move() {
        constexpr int RANGE_X = WIDTH - SPRITE_SIDE;
        constexpr int RANGE_Y = HEIGHT - SPRITE_SIDE;
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            // The factors 97 and 193 scatter the discs, and the remainders give them speeds of 1
            // to 3 pixels a frame across and 1 to 5 down. Disc 1 in frame 10 has x = 97 + 20 = 117
            // and y = 193 + 20 = 213.
            const int x = (i * 97 + _frame * (1 + i % 3)) % RANGE_X;
            const int y = (i * 193 + _frame * (1 + i % 5)) % RANGE_Y;
            // From a corner to the middle as origin, with y turned upwards: (117, 213) becomes
            // (117 - 288, 536 - 213) = (-171, 323).
            _sprites[i]->SetPosition(engine::Vec2(x - RANGE_X / 2, RANGE_Y / 2 - y));
            _sprites[i]->SetRotation(glm::degrees(0.1f * static_cast<float>(i) + 0.02f * static_cast<float>(_frame)));
        }
        ++_frame;
    }

    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    int _frame = 0;
};

/// Leaves everything where it is, and lets only the top left pixel be drawn.
void ClipToOnePixel(engine::Camera& camera) {
    // In fractions of the window, with y from the bottom, so the top row begins at 1 - 1 / HEIGHT.
    camera.viewport = {0, 1 - 1.0f / HEIGHT, 1.0f / WIDTH, 1.0f / HEIGHT};
    // The camera moves as far from the middle as the viewport did. Otherwise the pixel would show
    // the middle of the scene.
    camera.position = (camera.viewport.center() - 0.5f) * engine::Screen::size();
}

/// The median time to hand a frame to GL. Filling pixels and swapping are the driver's work, and are left out.
void SpriteScene(benchmark::State& state) {
    test::HeadlessEngine engine(InWindow({.pixelWidth = WIDTH, .pixelHeight = HEIGHT}));
    engine::Window& window = engine::Window::instance();
    engine.stage().Add<Swarm>();
    ClipToOnePixel(engine::Scene::instance().camera());

    for ([[maybe_unused]] auto iteration : state) {
        Seconds frames;
        for (int frame = 0; frame < WARM_UP_FRAMES + FRAMES; ++frame) {
            const Stopwatch watch;
            window.PollEvents();
            engine.Step();
            engine::Renderer::instance().Submit(engine::Scene::instance().Draw(), window.viewport());
            // Noted before the swap, which may wait for the display.
            frames.push_back(watch.seconds());
            window.SwapBuffers();
        }
        // All 330 frames are timed, but the first 30 are dropped here, and the median is that of
        // the other 300.
        state.SetIterationTime(Median({frames.begin() + WARM_UP_FRAMES, frames.end()}));
    }
}
BENCHMARK(SpriteScene)->Apply(MeasuredOnce);

} // namespace
} // namespace gulpo::bench
