// Whether playing on and on takes more and more memory.

#include <malloc.h>

#include "measuring.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "support/game_harness.h"

namespace gulpo::bench {
namespace {

/// Enough for the pools, the glyph cache and the lists of recent scores and splatters to fill up.
constexpr int WARM_UP_RUNS = 1000;

constexpr int RUNS = 1000;
constexpr double LONGEST_RUN = 10;

double HeapInKib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Each ends with a bite, or else by letting go.
void PlayRuns(test::GameHarness& game, int count) {
    const auto drawAnd = [](bool condition) {
        engine::Scene::instance().Draw();
        return condition;
    };
    for (int run = 0; run < count; ++run) {
        game.StartRun();
        game.StepUntil([&] { return drawAnd(game.state() != GamePageStates::Playing); }, LONGEST_RUN);
        game.Release();
        game.WaitUntil("the menu", [&] { return drawAnd(game.page().isReadyForRun()); });
        if (!engine::Scene::instance().overlayStage().children().empty()) {
            game.PressBack(); // the rating prompt
            game.StepSeconds(1);
        }
    }
}

void MemoryGrowth(benchmark::State& state) {
    test::GameHarness game(Veteran());
    engine::SetLogSink([](engine::LogLevel, std::string_view) {}); // the harness would keep every line
    game.WaitForMenu();
    const double atMenu = HeapInKib();
    PlayRuns(game, WARM_UP_RUNS);
    const double warm = HeapInKib();

    for ([[maybe_unused]] auto iteration : state) {
        PlayRuns(game, RUNS);
    }
    state.counters["warm_up_KiB"] = warm - atMenu;
    state.counters["growth_KiB"] = HeapInKib() - warm;
}
BENCHMARK(MemoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace gulpo::bench
