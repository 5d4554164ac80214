/*
 * Sets up a launch on the desktop and drives its frames until the window closes. `RunInWindow`
 * creates the application before it fills any process-wide state, loads the start scene, and hands
 * over to `RunFrames`. Each pass there updates, draws, ends the frame and then sleeps; the time
 * measured by that sleep is what the next update receives.
 */
#include "platform/runtime/main_loop.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/audio/audio.h"
#include "platform/device/desktop_services.h"
#include "platform/render/atlas.h"
#include "platform/render/renderer.h"
#include "platform/runtime/application.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/runtime/frame_pacer.h"
#include "platform/runtime/process_state.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "platform/widgets/desktop_sheets.h"

namespace engine {
namespace {

constexpr int LARGE_BLOCK_BYTES = 512 * 1024;

/// Blocks as large as a decoded picture get pages of their own, which go back to the system when they are freed.
/// Otherwise glibc raises this bound to the size of the first such block that is freed, and keeps the next ones.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // Setting the bound explicitly also turns off its automatic raising. At 4 bytes a pixel, a
    // 512x256 picture is just large enough to get its own pages.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void SleepWhileMinimized(Application& application, Window& window) {
    application.NotifyPause(true);
    Audio::instance().SetSuspended(true);
    while (window.isMinimized() && !window.isClosing()) {
        window.WaitForEvents();
    }
    // When the window closes while minimized, the application stays paused and silent, and
    // `RunFrames` goes on to leave its loop.
    if (!window.isClosing()) {
        Audio::instance().SetSuspended(false);
        application.NotifyPause(false);
    }
}

void RunFrames(Application& application, Window& window) {
    FramePacer pacer;
    // Nothing has been measured before the first frame, so it gets the nominal length, 1/60 s at a
    // target of 60.
    double elapsed = 1.0 / Time::targetFrameRate();
    for (window.PollEvents(); !window.isClosing(); window.PollEvents()) {
        if (window.isMinimized()) {
            SleepWhileMinimized(application, window);
            // Otherwise the time spent minimized would be returned as the length of the next
            // frame.
            pacer.Restart();
            continue;
        }
        application.Update(elapsed);
        Renderer::instance().Present(Scene::instance().Draw());
        // Must follow `Present`, because a requested screenshot is written here and shows the
        // frame just drawn.
        application.EndFrame();
        elapsed = pacer.WaitForNextFrame(Time::targetFrameRate());
    }
}

} // namespace

std::filesystem::path DefaultDataFolder(const std::string& name) {
    // A relative or empty value is ignored, and the folder under HOME is used instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / name;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share" / name;
    }
    throw StartupError("HOME is not set, so there is nowhere to save; set it, or use --data-dir.");
}

void RunInWindow(const WindowOptions& windowOptions, const std::filesystem::path& dataFolder,
                 const std::function<void(Application&)>& loadStartScene) {
    ReturnLargeBlocksToTheSystem();
    // Its destructor resets the process-wide state set up below, the window included, so `window`
    // must not be used after `application` is gone.
    Application application(dataFolder);
    Assets::SetFolder(Assets::Locate());
    AtlasManager::instance().SetDecodingAhead(true);

    Window& window = Singleton<Window>::Set(std::make_shared<Window>(windowOptions));
    ProvideDesktopServices();
    ProvideDesktopSheets();

    loadStartScene(application);
    window.Show();
    RunFrames(application, window);
    application.Quit();
}

} // namespace engine
