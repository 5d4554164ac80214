#include "platform/scene/frame_listeners.h"

namespace engine {
namespace {

constexpr std::size_t INITIAL_CAPACITY = 1024;

} // namespace

FrameListeners::FrameListeners() {
    _slots.reserve(INITIAL_CAPACITY);
}

void FrameListeners::Join(const std::shared_ptr<FrameListener>& listener) {
    listener->slot = _slots.size();
    _slots.push_back(listener);
}

void FrameListeners::Leave(const FrameListener& listener) {
    _slots[listener.slot] = nullptr;
}

void FrameListeners::Run() {
    CloseGaps();
    // By index, because a callback may subscribe another listener.
    for (std::size_t slot = 0, count = _slots.size(); slot < count; ++slot) { // NOLINT(modernize-loop-convert)
        // The copy keeps the callback alive if it unsubscribes itself.
        if (const auto listener = _slots[slot]) {
            listener->callback();
        }
    }
}

void FrameListeners::CloseGaps() {
    if (std::erase(_slots, nullptr) > 0) {
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            _slots[slot]->slot = slot;
        }
    }
}

} // namespace engine
