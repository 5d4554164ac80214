#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/image.h"
#include "platform/runtime/application.h"
#include "platform/scene/stage.h"
#include "support/scripted_services.h"
#include "support/temp_folder.h"

namespace gulpo::test {

struct LaunchOptions {
    int pixelWidth = 640;
    int pixelHeight = 1136;

    /// Empty for a temporary folder that goes away with the engine.
    std::filesystem::path dataFolder{};

    /// Seeds all unseeded randomness.
    std::uint32_t seed = 1;

    /// The local date and time at the launch.
    std::string now = "2025-03-05T12:00:00";

    /// The device's locale.
    std::string locale = "en_US";

    /// Asset files, like "Data/Trails.json", to replace by a text or to remove.
    std::map<std::string, std::optional<std::string>> assetOverrides{};

    /// Also writes the log to standard error.
    bool echoLog = false;

    /// Runs at every launch, after the services are in place and before anything of the game is.
    std::function<void()> beforeStart = nullptr;
};

/// The real engine without a window or a sound card, stepped by hand at exactly 1/60 s a frame. Only one may exist at
/// a time. It needs graphics only for `Screenshot`.
///
/// By itself it runs no game: the screen has its resolution level and the atlas is loaded, and that is all.
class HeadlessEngine {
public:
    static constexpr double FRAME_TIME = 1.0 / 60;

    explicit HeadlessEngine(LaunchOptions options = {});
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;
    virtual ~HeadlessEngine();

    /// Quits as closing the window does, and launches again on the same data folder, with the clock where it was.
    void Relaunch();

    void Step(int frames = 1);
    void StepSeconds(double seconds);

    /// Steps until the condition holds; false when it still does not after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    /// The finger, in screen points, and the back key. The next frame sees them.
    void Press(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Release();
    void PressBack();

    /// Presses, steps a frame, releases, and steps another.
    void Tap(engine::Vec2 position);

    /// What the screen shows now, modal sheets included.
    engine::Image Screenshot();

    engine::Application& application() const { return *_application; }
    engine::Stage& stage() const;
    const std::filesystem::path& dataFolder() const { return _options.dataFolder; }
    ScriptedServices& services() const { return *_services; }

    const std::vector<std::string>& log() const { return _log; }
    bool HasLogged(std::string_view fragment) const;

protected:
    /// Sets up what runs on the engine, at every launch.
    using StartScene = std::function<void(engine::Application&)>;
    HeadlessEngine(LaunchOptions options, StartScene startScene);

    /// The start scene of the engine by itself.
    static void LoadAtlasOnly(engine::Application& application);

private:
    void Launch();
    void Quit();

    LaunchOptions _options;
    StartScene _startScene;
    TempFolder _scratch;
    std::filesystem::path _assetFolder;
    std::vector<std::string> _log;
    std::unique_ptr<ScriptedServices> _services;
    std::unique_ptr<engine::Application> _application;
};

} // namespace gulpo::test
