#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/headless_engine.h"

namespace gulpo::bench {

using Seconds = std::vector<double>;

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

double Median(Seconds times);

/// Plays the same frames several times, and gives each the least time that it took. The game repeats itself exactly
/// and the machine's other work does not, so what is left is the game's own cost, even of a single frame.
Seconds BestOfReplays(const std::function<Seconds()>& play);

/// For a benchmark that works out its one time itself.
void MeasuredOnce(benchmark::internal::Benchmark* benchmark);

/// Somebody with records, medals and diamonds, so that every screen has something to show.
test::LaunchOptions Veteran(test::LaunchOptions options = {});

/// With the real decoders and mixer, which play into memory.
test::LaunchOptions WithSound(test::LaunchOptions options = {});

/// With a real window, which needs a display.
test::LaunchOptions InWindow(test::LaunchOptions options = {});

/// Takes a frame's worth of sound out of the mixer, as a sound card's own thread would.
void DrainSound();

} // namespace gulpo::bench
