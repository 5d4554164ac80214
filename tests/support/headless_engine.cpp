/*
 * Runs the engine frame by frame under a test's control. A launch sets up the log, the
 * application, the assets, the screen, the seed and the services in a fixed order and then hands
 * over to the start scene; quitting takes the application down, and a relaunch does both on the
 * same folders and services. Stepping moves the scripted clock and the engine together by one
 * fixed frame. Touches are merely handed to the input, so they need a step to take effect.
 */
#include "support/headless_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>

#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/math/entropy.h"
#include "platform/render/atlas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"

namespace gulpo::test {
namespace {

namespace fs = std::filesystem;

/// Fills `folder` with links to the real assets, apart from the overridden ones.
fs::path OverrideAssets(const fs::path& folder, const std::map<std::string, std::optional<std::string>>& overrides) {
    const fs::path real = engine::Assets::Locate();
    for (const auto& entry : fs::recursive_directory_iterator(real, fs::directory_options::follow_directory_symlink)) {
        const fs::path relative = entry.path().lexically_relative(real);
        // An overridden file must get no link: writing its text below would go through the link
        // into the real asset.
        if (entry.is_regular_file() && !overrides.contains(relative)) {
            fs::create_directories((folder / relative).parent_path());
            fs::create_symlink(entry, folder / relative);
        }
    }
    for (const auto& [file, text] : overrides) {
        // An override without a text leaves the file out of the folder altogether.
        if (text) {
            fs::create_directories((folder / file).parent_path());
            std::ofstream(folder / file, std::ios::binary) << *text;
        }
    }
    return folder;
}

} // namespace

void HeadlessEngine::LoadAtlasOnly(engine::Application& /*application*/) {
    const std::array<engine::ResolutionLevel, 3> levels{
        {{480, 1, 1, "_Scale1"}, {1024, 2, 2, "_Scale2"}, {1920, 4, 4, "_Scale4"}}};
    engine::Screen::ChooseResolutionLevel(levels);
    engine::AtlasManager::instance().LoadAtlas("Atlases/Game");
}

HeadlessEngine::HeadlessEngine(LaunchOptions options) : HeadlessEngine(std::move(options), LoadAtlasOnly) {}

// Members are initialised in the order of their declaration, so `_scratch` exists by the time
// `OverrideAssets` fills a folder in it. The asset folder is made once, and relaunches use it
// again.
HeadlessEngine::HeadlessEngine(LaunchOptions options, StartScene startScene)
    : _options(std::move(options)),
      _startScene(std::move(startScene)),
      _assetFolder(_options.assetOverrides.empty()
                       ? engine::Assets::Locate()
                       : OverrideAssets(_scratch.path() / "assets", _options.assetOverrides)),
      _services(std::make_unique<ScriptedServices>(_options.now, _options.locale)) {
    // Stored back into the options, so that each launch gets the same folder and `dataFolder()`
    // reports the real one.
    if (_options.dataFolder.empty()) {
        _options.dataFolder = _scratch.path() / "data";
    }
    try {
        Launch();
    } catch (...) {
        // No destructor runs for an object whose constructor throws, and the log sink, which holds
        // `this`, would stay behind.
        Quit();
        throw;
    }
}

HeadlessEngine::~HeadlessEngine() {
    Quit();
}

void HeadlessEngine::Launch() {
    // Installed first, to catch what the application logs while it is being built. Lines add up
    // over relaunches; nothing here clears them.
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
        if (_options.echoLog) {
            std::cerr << line << '\n';
        }
        _log.emplace_back(line);
    });
    _application = std::make_unique<engine::Application>(_options.dataFolder);
    engine::Assets::SetFolder(_assetFolder);
    engine::Screen::SetPixelSize({_options.pixelWidth, _options.pixelHeight});
    // Comes before `beforeStart` and the start scene, so that their random draws depend on the
    // seed too.
    engine::Entropy::instance().Seed(_options.seed);
    _services->Provide();
    if (_options.beforeStart) {
        _options.beforeStart();
    }
    _startScene(*_application);
}

void HeadlessEngine::Quit() {
    // There is no application if the launch failed before making it. The sink goes last, so that
    // lines logged while quitting are still kept.
    if (_application) {
        _application->Quit();
        _application.reset();
    }
    engine::SetLogSink(nullptr);
}

void HeadlessEngine::Relaunch() {
    Quit();
    // With the same seed, the second launch would repeat the random draws of the first.
    ++_options.seed;
    Launch();
}

void HeadlessEngine::Step(int frames) {
    for (; frames > 0; --frames) {
        // The clock moves first, so the update already sees the time of its own frame. A count of
        // 0 does nothing.
        _services->AdvanceClock(FRAME_TIME);
        _application->Update(FRAME_TIME);
        _application->EndFrame();
    }
}

void HeadlessEngine::StepSeconds(double seconds) {
    // Rounded, because a quotient a hair under 30 would lose a frame if it were cut off; 0.5 s
    // gives 30 frames.
    Step(static_cast<int>(std::lround(seconds / FRAME_TIME)));
}

bool HeadlessEngine::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked once more after the last frame: 10 s allow 600 steps and 601
    // checks. With 0 s there is one check and no step.
    for (long frames = std::lround(maxSeconds / FRAME_TIME); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void HeadlessEngine::Press(engine::Vec2 position) {
    engine::Input::instance().PressFinger(position);
}

void HeadlessEngine::Move(engine::Vec2 position) {
    engine::Input::instance().MoveFinger(position);
}

void HeadlessEngine::Release() {
    engine::Input::instance().ReleaseFinger();
}

void HeadlessEngine::PressBack() {
    engine::Input::instance().ReleaseBackKey();
}

void HeadlessEngine::Tap(engine::Vec2 position) {
    Press(position);
    // Without this frame the finger would be down and up again before the game had played a frame
    // with it.
    Step();
    Release();
    Step();
}

engine::Image HeadlessEngine::Screenshot() {
    return engine::Renderer::instance().Capture(engine::Scene::instance().Draw());
}

engine::Stage& HeadlessEngine::stage() const {
    return engine::Scene::instance().defaultStage();
}

// Case matters, and lines from before a relaunch count as well.
bool HeadlessEngine::HasLogged(std::string_view fragment) const {
    return std::ranges::any_of(_log, [fragment](const std::string& line) { return line.find(fragment) != line.npos; });
}

} // namespace gulpo::test
