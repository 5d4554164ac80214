#pragma once

#include <memory>

#include "platform/device/input.h"

namespace engine {

class Node;
class Scene;

/// Offers each new touch to the nodes from front to back, and sends the rest of it to the one that claims it.
class TouchDispatcher {
public:
    /// Dispatches this frame's touches.
    void Update(const Scene& scene);

    /// Takes the touch away from the node that holds it, if any does.
    void Cancel() { Continue({TouchPhase::Canceled, _lastPosition}); }

private:
    void Begin(const Scene& scene, const Touch& touch);
    bool Offer(Node& node, const Touch& touch);
    void Continue(const Touch& touch);
    void CancelIfHolderIsOutOfReach(const Scene& scene);

    std::weak_ptr<Node> _holder;
    Vec2 _lastPosition;
};

} // namespace engine
