// The real game in a process of its own: how soon it shows a frame, and how much memory it comes to hold.

#include "launch.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

#include "core/app/gulpo_main.h"
#include "core/app/start_scene.h"
#include "measuring.h"
#include "platform/device/input.h"
#include "platform/render/renderer.h"
#include "platform/runtime/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/task.h"
#include "platform/scene/scene.h"
#include "support/game_harness.h"

namespace gulpo::bench {
namespace {

constexpr int LAUNCHES = 5;
constexpr int FRAMES_HELD = 120; // two seconds of play, and then the finger lets go
constexpr double KIB_PER_MIB = 1024;

long PeakMemoryInKib() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    long peak = 0;
    status >> peak;
    return peak;
}

/// A destroyed component is deleted when its frame has been presented, and before the wait for the next.
class FirstFrameReport final : public engine::Component {
public:
    ~FirstFrameReport() override {
        std::puts("");
        std::fflush(stdout);
    }

    void Update() override { engine::Application::instance().DestroyComponent(*this); }
};

bool IsMenuReady() {
    const auto* page = dynamic_cast<const PageGame*>(GulpoMain::instance().currentPage());
    return page && page->isReadyForRun();
}

engine::Task PlayOneRunAndQuit() {
    do {
        co_await engine::NextFrame{};
    } while (!IsMenuReady());

    engine::Input::instance().PressFinger(test::GameHarness::THUMB);
    for (int frame = 0; frame < FRAMES_HELD; ++frame) {
        co_await engine::NextFrame{};
    }
    engine::Input::instance().ReleaseFinger();
    while (!IsMenuReady()) {
        co_await engine::NextFrame{};
    }
    fmt::print("{}\n", PeakMemoryInKib());
    std::raise(SIGTERM);
}

/// Has the game played in another process, and adds what that reports to the lists.
void LaunchOnce(const std::filesystem::path& dataFolder, Seconds& firstFrames, std::vector<double>& peakMemories) {
    setenv("GULPO_BENCH_DATA", dataFolder.c_str(), /*replace=*/1);
    const std::string command = fmt::format("exec /proc/{}/exe {} \"$GULPO_BENCH_DATA\"", getpid(), BE_THE_GAME);

    const Stopwatch watch;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> game(popen(command.c_str(), "r"), pclose);
    const bool hasShownFrame = game && std::fgetc(game.get()) == '\n';
    firstFrames.push_back(watch.seconds());
    if (!hasShownFrame || std::fscanf(game.get(), "%lf", &peakMemories.emplace_back()) != 1) {
        throw std::runtime_error("The game did not run");
    }
}

/// The median time from starting the process to its first frame, which has the loading page's load in it.
void FirstFrame(benchmark::State& state) {
    const test::TempFolder dataFolder;
    for ([[maybe_unused]] auto iteration : state) {
        Seconds firstFrames;
        std::vector<double> peakMemories;
        for (int launch = 0; launch < LAUNCHES; ++launch) {
            LaunchOnce(dataFolder.path(), firstFrames, peakMemories);
        }
        state.SetIterationTime(Median(firstFrames));
        state.counters["peak_MiB"] = Median(peakMemories) / KIB_PER_MIB;
    }
}
BENCHMARK(FirstFrame)->Apply(MeasuredOnce);

/// Texts, records and the game page, with the atlas decoded and uploaded, and the frame that shows them presented.
void LoadingPageLoad(benchmark::State& state) {
    const auto load = [] {
        test::GameHarness game(InWindow(Veteran()));
        const Stopwatch watch;
        game.WaitUntil("the game page", [&game] { return game.FindPage() != nullptr; });
        engine::Renderer::instance().Present(engine::Scene::instance().Draw());
        return Seconds{watch.seconds()};
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(BestOfReplays(load).front());
    }
}
BENCHMARK(LoadingPageLoad)->Apply(MeasuredOnce);

} // namespace

void BeTheGame(const std::filesystem::path& dataFolder) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    engine::RunInWindow({"Gulpo", engine::PixelSize{640, 1136}}, dataFolder, [](engine::Application& application) {
        Veteran().beforeStart();
        LoadStartScene(application);
        application.AddComponent<FirstFrameReport>();
        engine::StartTask(PlayOneRunAndQuit());
    });
}

} // namespace gulpo::bench
