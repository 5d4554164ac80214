/*
 * Launches the headless engine with fonts, language styles, sound, back key and game clock in
 * place, and reads the drawn frame back as plain rectangles and colours. The constructor hands
 * StartUi to the base class, which supplies the application to set up. DrawnQuads needs no harness
 * object: it draws whatever the current scene holds.
 */
#include "support/ui_harness.h"

#include <algorithm>

#include "core/records/settings.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/audio/audio.h"
#include "platform/device/screen.h"
#include "platform/render/batch.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "platform/text/bitmap_font.h"
#include "platform/text/font.h"
#include "services/back_key/pelmo_back_handler.h"

namespace gulpo::test {
namespace {

// Copies the engine's frame time into Core::time at each update, for code that reads the time from
// there.
class FrameClock final : public engine::Component {
public:
    void Update() override { Core::time = engine::Time::deltaTime(); }
};

// The smallest upright rectangle around the four corners. The member pointer selects positions or
// texture coordinates, so rotated or mirrored quads work for both.
engine::Rect BoundsOf(const engine::Batch::Quad& quad, engine::Vec2 engine::Batch::Vertex::*point) {
    engine::Vec2 low = quad.front().*point;
    engine::Vec2 high = low;
    for (const engine::Batch::Vertex& vertex : quad) {
        low = glm::min(low, vertex.*point);
        high = glm::max(high, vertex.*point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

UiHarness::UiHarness(LaunchOptions options) : HeadlessEngine(std::move(options), StartUi) {}

void UiHarness::StartUi(engine::Application& application) {
    LoadAtlasOnly(application);
    engine::BitmapFont::Load("Font_Score", "Font_Score", "Atlases/Font_Score");
    Defines::font = engine::Font::Load("Fonts/Foo");
    // With a spacing of 5, a 320-point screen would give 320 - 30 = 290; wider screens stop at
    // 300.
    Defines::CLIPPED_GUI_WIDTH = std::min(engine::Screen::width() - 6 * Defines::GUI_SPACING, 300.0f);
    Defines::SetupLanguage(TextManager::GetInstance().language());
    SoundPlayer::instance().Init();
    application.AddComponent<PelmoBackHandler>();
    application.AddComponent<FrameClock>();
}

void UiHarness::Tap(const engine::Node& node) {
    Tap(node.LocalToGlobal({0, 0}));
}

// Stores the choice in the settings as well; LoadLanguage alone would leave the player's setting
// as it was.
void UiHarness::ChooseLanguage(std::string_view language) {
    Settings::instance().language = language;
    TextManager::GetInstance().LoadLanguage(language);
    Defines::SetupLanguage(language);
}

int UiHarness::TimesPlayed(std::string_view soundId) {
    return engine::Audio::instance().TimesPlayed(soundId);
}

std::vector<DrawnQuad> DrawnQuads() {
    using Vertex = engine::Batch::Vertex;
    std::vector<DrawnQuad> drawn;
    for (const engine::Batch::Quad& quad : engine::Scene::instance().Draw().quads()) {
        DrawnQuad& entry = drawn.emplace_back();
        entry.bounds = BoundsOf(quad, &Vertex::position);
        entry.uvBounds = BoundsOf(quad, &Vertex::uv);
        // Vertex colours are bytes from 0 to 255 and become fractions from 0 to 1.
        std::ranges::transform(quad, entry.colors.begin(), [](const Vertex& vertex) {
            return engine::Color(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.0f;
        });
    }
    return drawn;
}

} // namespace gulpo::test
