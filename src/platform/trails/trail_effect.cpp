/*
 * Feeds the host's origin, in stage space, to whichever of head, ribbon and particles the template
 * has, and draws them with the head on top. As their points are kept in stage space, the trail
 * stays behind when the host moves on.
 */
#include "platform/trails/trail_effect.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

TrailEffect::TrailEffect(const TrailTemplate& trailTemplate) {
    if (trailTemplate.head) {
        _head.emplace(*trailTemplate.head);
    }
    if (trailTemplate.ribbon) {
        _renderer.emplace(*trailTemplate.ribbon);
    }
    if (trailTemplate.particles) {
        _particles.emplace(*trailTemplate.particles);
    }
}

void TrailEffect::Advance(const Node& host, float deltaTime) {
    const Vec2 position = host.LocalToStage({0, 0});
    if (_head) {
        _head->Advance(position, deltaTime);
    }
    if (_renderer) {
        _renderer->Advance(position, deltaTime);
    }
    if (_particles) {
        _particles->Advance(position, deltaTime);
    }
}

void TrailEffect::Draw(const Canvas& canvas, const Node& host) {
    const Matrix hostToStage = host.stageMatrix();
    // A host scaled to 0 has no inverse, so nothing is drawn.
    if (glm::determinant(hostToStage) == 0) {
        return;
    }
    // The inverse cancels the host's own transform, so that stage positions can be drawn as they
    // are.
    const Canvas onStage{canvas.batch, canvas.transform * glm::affineInverse(hostToStage), canvas.alpha};
    if (_renderer) {
        _renderer->Draw(onStage);
    }
    if (_particles) {
        _particles->Draw(onStage);
    }
    if (_head) {
        _head->Draw(onStage, host.LocalToStage({0, 0}));
    }
}

} // namespace engine
