#pragma once

#include <cstdint>

namespace engine {

/// The loop's clocks, in seconds. They stand still within a frame.
class Time {
public:
    /// The nominal step for motion that is given per step instead of per second.
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    /// A longer stall counts as this much.
    static constexpr float MAX_DELTA_TIME = 0.1f;

    /// The length of the last frame.
    static float deltaTime();

    /// `deltaTime` with its jitter averaged out.
    static float smoothDeltaTime();

    /// The sum of all frames since the launch, which is also when the start scene was loaded.
    static double timeSinceStart();

    static std::int64_t frameCount();

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Starts a frame. Only the application calls this.
    static void Advance(double elapsed);
};

} // namespace engine
