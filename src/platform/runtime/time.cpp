/*
 * Keeps the clocks that the other code reads during a frame. `Advance` moves them all together,
 * and a reset of the process state returns them to their initial values.
 */
#include "platform/runtime/time.h"

#include <algorithm>

#include "platform/runtime/process_state.h"

namespace engine {
namespace {

/// The share of the newest frame in the smoothed delta.
constexpr float SMOOTHING = 0.2f;

struct Clocks {
    float delta = 0;
    float smoothDelta = 0;
    double sinceStart = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

Clocks clocks = Resettable(clocks);

} // namespace

float Time::deltaTime() {
    return clocks.delta;
}

float Time::smoothDeltaTime() {
    return clocks.smoothDelta;
}

double Time::timeSinceStart() {
    return clocks.sinceStart;
}

std::int64_t Time::frameCount() {
    return clocks.frameCount;
}

int Time::targetFrameRate() {
    return clocks.targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because the main loop and the frame pacer divide by this rate.
    clocks.targetFrameRate = std::max(framesPerSecond, 1);
}

void Time::Advance(double elapsed) {
    // Clamped before anything is added up, so a stall of 0.5 s moves `sinceStart` by only 0.1 s
    // too.
    elapsed = std::clamp<double>(elapsed, 0, MAX_DELTA_TIME);
    clocks.delta = static_cast<float>(elapsed);
    // The first frame sets the average outright. Later, an average of 0.016 and a frame of 0.026
    // give 0.018.
    clocks.smoothDelta += (clocks.delta - clocks.smoothDelta) * (clocks.frameCount == 0 ? 1 : SMOOTHING);
    clocks.sinceStart += elapsed;
    ++clocks.frameCount;
}

} // namespace engine
