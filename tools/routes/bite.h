#pragma once

#include "gameplay/gizmos/gizmo_types.h"
#include "platform/math/geometry.h"

namespace gulpo {
class Gizmo;
}

namespace gulpo::routes {

/// Where a monster bites: a turned rectangle, grown by a radius. A circle has only the radius.
struct Bite {
    /// The same, carried from a node's own space by a matrix that does not scale.
    Bite PlacedBy(const engine::Matrix& matrix) const;

    /// Negative inside.
    float DistanceTo(engine::Vec2 point) const {
        const engine::Vec2 offset = point - center;
        const engine::Vec2 local(glm::dot(offset, heading), offset.y * heading.x - offset.x * heading.y);
        const engine::Vec2 beyond = glm::abs(local) - halfSize;
        return glm::length(glm::max(beyond, 0.0f)) + glm::min(glm::max(beyond.x, beyond.y), 0.0f) - radius;
    }

    engine::Vec2 center{};
    engine::Vec2 heading{1, 0};
    engine::Vec2 halfSize{};
    float radius = 0;
};

/// The monsters' hit tests as shapes in their own space. A test only says "hit" or "missed"; a search needs to know by
/// how much.
class BiteShapes {
public:
    /// Takes the sizes from the atlas, as the monsters do.
    BiteShapes();

    static constexpr bool Bites(GizmoTypes kind) { return IsMonster(kind) && kind != GizmoTypes::Diamond; }

    /// As the monster is now.
    Bite Of(const Gizmo& monster) const;

    Bite OfStretch(float bodyHeight) const;
    const Bite& ofFollower() const { return _follower; }
    const Bite& ofDropper() const { return _dropper; }

    float dropperWidth() const { return _dropperWidth; }
    engine::Vec2 stretchSize() const { return _stretchSize; } // at rest

private:
    float _dropperWidth;
    engine::Vec2 _stretchSize;
    Bite _block;
    Bite _saw;
    Bite _blade;
    Bite _follower;
    Bite _dropper;
    Bite _smallBlowfish;
    Bite _bigBlowfish;
};

} // namespace gulpo::routes
