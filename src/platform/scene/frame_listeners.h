#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/node.h"

namespace engine {

/// One subscription of a node to a step of the frame.
struct FrameListener {
    FramePhase phase = FramePhase::Update;
    std::function<void()> callback;
    std::size_t slot = 0; // its place in the list, while it is in one
};

/// The listeners of one phase. Joining and leaving take constant time and do not allocate, since pooled nodes enter
/// and leave the stage all through a run.
class FrameListeners {
public:
    FrameListeners();

    void Join(const std::shared_ptr<FrameListener>& listener);
    void Leave(const FrameListener& listener);
    void Run();

private:
    void CloseGaps();

    std::vector<std::shared_ptr<FrameListener>> _slots; // null where one has left
};

} // namespace engine
