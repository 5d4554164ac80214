// Frames of a run at the greatest difficulty.

#include <algorithm>
#include <numeric>

#include "measuring.h"
#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "support/endless_run.h"

namespace gulpo::bench {
namespace {

/// Three minutes: some thirty levels and two hundred layouts.
constexpr int FRAMES = 10'800;

constexpr int PRESENTED_FRAMES = 600;

/// Also notes the most that a frame has cost in other ways than time.
Seconds TimeRun(test::FrameCost& most) {
    test::GameHarness game(WithSound(Veteran()));
    game.WaitForMenu();
    test::EndlessRun run(game);
    run.PlayUntilHardest();

    Seconds frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        DrainSound();
        const Stopwatch watch;
        const test::FrameCost cost = run.PlayFrame();
        frames.push_back(watch.seconds());
        most.drawCalls = std::max(most.drawCalls, cost.drawCalls);
        most.quads = std::max(most.quads, cost.quads);
        most.allocations = std::max(most.allocations, cost.isOrdinary ? cost.allocations : 0);
    }
    return frames;
}

/// The mean time from input to the filled vertex buffer, with the music being decoded.
void PlayFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        test::FrameCost most;
        const Seconds frames = BestOfReplays([&most] { return TimeRun(most); });
        state.SetIterationTime(std::reduce(frames.begin(), frames.end()) / FRAMES);
        state.counters["worst_ms"] = std::ranges::max(frames) * 1000;
        state.counters["most_draw_calls"] = static_cast<double>(most.drawCalls);
        state.counters["most_quads"] = static_cast<double>(most.quads);
        state.counters["ordinary_allocations"] = static_cast<double>(most.allocations);
    }
}
BENCHMARK(PlayFrame)->Apply(MeasuredOnce);

/// The median time to draw such a frame and swap it. It tells something only where no monitor paces the swaps.
void PresentedFrame(benchmark::State& state) {
    test::GameHarness game(InWindow(Veteran()));
    game.WaitForMenu();
    test::EndlessRun run(game);
    run.PlayUntilHardest();

    for ([[maybe_unused]] auto iteration : state) {
        Seconds frames;
        for (int frame = 0; frame < PRESENTED_FRAMES; ++frame) {
            run.PlayFrame();
            const Stopwatch watch;
            engine::Renderer::instance().Present(engine::Scene::instance().Draw());
            frames.push_back(watch.seconds());
        }
        state.SetIterationTime(Median(frames));
    }
}
BENCHMARK(PresentedFrame)->Apply(MeasuredOnce)->MeasureProcessCPUTime();

} // namespace
} // namespace gulpo::bench
