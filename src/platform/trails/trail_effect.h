#pragma once

#include <optional>

#include "platform/scene/object_node.h"
#include "platform/trails/trail_head.h"
#include "platform/trails/trail_particles.h"
#include "platform/trails/trail_renderer.h"

namespace engine {

/// What a moving node leaves behind in its stage's space: a ribbon, particles, or both, led by a head if it has one.
class TrailEffect final : public SceneObject {
public:
    explicit TrailEffect(const TrailTemplate& trailTemplate);

    /// Null when the template has none.
    TrailRenderer* renderer() { return _renderer ? &*_renderer : nullptr; }
    TrailParticles* particles() { return _particles ? &*_particles : nullptr; }

    bool isAnimated() const override { return true; }
    void Advance(const Node& host, float deltaTime) override;
    void Draw(const Canvas& canvas, const Node& host) override;

private:
    std::optional<TrailHead> _head;
    std::optional<TrailRenderer> _renderer;
    std::optional<TrailParticles> _particles;
};

} // namespace engine
