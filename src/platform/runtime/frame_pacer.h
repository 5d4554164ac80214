#pragma once

#include <chrono>

namespace engine {

/// Holds the target frame rate by sleeping, whatever the monitor's rate is and whether or not vsync works.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    double WaitForNextFrame(int framesPerSecond);

    /// Forgets the time that has passed, after a pause.
    void Restart() { _lastFrame = _due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace engine
