/*
 * Prepares games for the benchmarks and boils their timings down to one figure. The launch options
 * are built in layers: each helper takes options and returns them with one more step to run before
 * the start, so that records, sound and a window can be combined.
 */
#include "measuring.h"

#include <algorithm>
#include <utility>

#include "core/records/stats.h"
#include "platform/audio/audio.h"
#include "platform/device/window.h"
#include "platform/runtime/process_state.h"
#include "support/game_harness.h"

namespace gulpo::bench {
namespace {

constexpr int REPLAYS = 5;

// `step` runs after whatever the options already had to do, so nested calls take effect from the
// inside out.
test::LaunchOptions AlsoBeforeStart(test::LaunchOptions options, std::function<void()> step) {
    options.beforeStart = [earlier = std::move(options.beforeStart), step = std::move(step)] {
        if (earlier) {
            earlier();
        }
        step();
    };
    return options;
}

} // namespace

// Takes a copy, as `nth_element` reorders it. `times` must not be empty. Of an even number it
// gives the upper middle one: of 300, the one at index 150.
double Median(Seconds times) {
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

Seconds BestOfReplays(const std::function<Seconds()>& play) {
    Seconds best = play();
    for (int replay = 1; replay < REPLAYS; ++replay) {
        // Frame by frame: {5, 9} and then {7, 4} leave {5, 4}.
        std::ranges::transform(best, play(), best.begin(), std::ranges::min);
    }
    return best;
}

void MeasuredOnce(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

test::LaunchOptions Veteran(test::LaunchOptions options) {
    // The figures agree with each other: 1'040 is also the highest recent score, and 123'456
    // points in 331 games make about 373 a game.
    const auto seedRecords = [] {
        Stats& stats = Stats::instance();
        stats.recentScores = {120, 260, 0, 515, 90, 780, 333, 1'040, 410, 12, 640, 275};
        stats.recentScoreIdx = Stats::NR_OF_RECENT_SCORES;
        stats.medalsCollected = {126, 12, 3, 0};
        stats.scoreRecord = 1'040;
        stats.scoreAverage = 372.9;
        stats.scoreTotal = 123'456;
        stats.gamesPlayed = 331;
        stats.diamondsBalance = 1'000;
    };
    return test::ReturningPlayer(seedRecords, std::move(options));
}

test::LaunchOptions WithSound(test::LaunchOptions options) {
    return AlsoBeforeStart(std::move(options), [] {
        engine::Singleton<engine::Audio>::Set(std::make_shared<engine::Audio>(engine::AudioOutput::Loopback));
    });
}

test::LaunchOptions InWindow(test::LaunchOptions options) {
    // Worked out before `options` is moved from in the next statement.
    const engine::WindowOptions window{"Gulpo", engine::PixelSize{options.pixelWidth, options.pixelHeight}};
    return AlsoBeforeStart(std::move(options), [window] {
        engine::Singleton<engine::Window>::Set(std::make_shared<engine::Window>(window)).Show();
    });
}

void DrainSound() {
    engine::Audio::instance().RenderMix(
        static_cast<int>(engine::Audio::LOOPBACK_SAMPLE_RATE * test::HeadlessEngine::FRAME_TIME));
}

} // namespace gulpo::bench
