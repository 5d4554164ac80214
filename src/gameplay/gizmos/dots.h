#pragma once

#include "core/utility/object_pool.h"
#include "platform/runtime/process_state.h"
#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

class Dot final : public engine::Sprite {
public:
    Dot();
};

/// The dots of all tracks. They are laid out anew in every frame, by moving those of the frame before.
class Dots {
public:
    static constexpr int PREFILL = 250;

    engine::Container* dotLayer = nullptr;

    static Dots& instance() { return engine::Singleton<Dots>::Get(); }

    Dots();

    void StartPositioningDots() { _nrOfDots = 0; }
    void PositionDot(engine::Vec2 pos);

    /// Puts away the dots that this frame had no use for.
    void EndPositioningDots();

private:
    ObjectPool<Dot> _dots;
    std::size_t _nrOfDots = 0; // placed so far in this frame
};

} // namespace gulpo
