#include "platform/runtime/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;

    // A frame that was a little late is made up for; a stall is not, or the game would race after it.
    _due = std::max(_due + period, Clock::now() - period);
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace engine
