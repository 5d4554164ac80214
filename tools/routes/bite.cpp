/*
 * Describes the area in which each kind of monster bites, as a rectangle or circle in the
 * monster's own space. The sizes are worked out once from the atlas, and a lookup then picks the
 * shape for a monster's kind and present state. A stretching body is the exception, since its box
 * is computed from its current height. The caller places the result in the world with the
 * monster's matrix.
 */
#include "bite.h"

#include <fmt/core.h>

#include "gameplay/monsters/blowfish.h"
#include "gameplay/monsters/stretch.h"
#include "platform/render/atlas.h"
#include "platform/runtime/error.h"

namespace gulpo::routes {
namespace {

engine::Vec2 SizeOf(std::string_view element) {
    return engine::GetElement(element).sourceSize;
}

Bite Box(const engine::Rect& rect) {
    return {.center = rect.center(), .halfSize = rect.size() / 2.0f};
}

Bite Square(float halfSide) {
    return {.halfSize = engine::Vec2(halfSide)};
}

/// The blade, lengthened to take in the small circle at its root.
Bite BladeWithBase() {
    const engine::Vec2 blade = SizeOf("Monsters/Blade");
    const float base = 0.25f * SizeOf("Monsters/Blade_Base").x;
    // A blade of 200 by 40 with a base 48 wide gives base = 12. The box then runs from -12 to 200,
    // with its centre at 94 and half sizes of 106 and 20.
    return Box({-base, -blade.y / 2, base + blade.x, blade.y});
}

} // namespace

Bite Bite::PlacedBy(const engine::Matrix& matrix) const {
    // The zero in the third place keeps the matrix's translation out of the heading, which is a
    // direction. The half size and radius are copied as they are, which is why the matrix must not
    // scale.
    return {engine::TransformPoint(matrix, center), engine::Vec2(matrix * glm::vec3(heading, 0)), halfSize, radius};
}

// The dropper's width is declared ahead of its square, so it is ready when the square is computed
// from it. Reordering the fields would break that.
BiteShapes::BiteShapes()
    : _dropperWidth(SizeOf("Monsters/Dropper").x),
      _stretchSize(SizeOf("Monsters/Stretch_Body")),
      _block(Square(0.4f * SizeOf("Monsters/Block").x)),
      _saw{.radius = 0.45f * SizeOf("Monsters/Saw_Teeth").x},
      _blade(BladeWithBase()),
      _follower(Square(0.4f * SizeOf("Monsters/Follower").x)),
      _dropper(Square(0.4f * _dropperWidth)),
      _smallBlowfish{.radius = 0.75f * SizeOf("Monsters/Blowfish_Body_Small").x},
      _bigBlowfish{.radius = 0.65f * SizeOf("Monsters/Blowfish_Body_Big").x} {}

Bite BiteShapes::Of(const Gizmo& monster) const {
    switch (monster.gizmoType()) {
    case GizmoTypes::Block:
        return _block;
    case GizmoTypes::Saw:
        return _saw;
    case GizmoTypes::Blade:
        return _blade;
    case GizmoTypes::Follower:
        return _follower;
    case GizmoTypes::Dropper:
        return _dropper;
    case GizmoTypes::Blowfish:
        return static_cast<const Blowfish&>(monster).openProgress() > 0.5f ? _smallBlowfish : _bigBlowfish;
    case GizmoTypes::Stretch:
        return OfStretch(static_cast<const Stretch&>(monster).bodyHeight());
    default:
        // Diamonds end up here too, so callers filter with Bites first.
        throw engine::Error(fmt::format("The bite of a {} has no known shape", NameOf(monster.gizmoType())));
    }
}

Bite BiteShapes::OfStretch(float bodyHeight) const {
    // The top edge stays 20 above the resting body, and growth moves the bottom edge down. With a
    // resting height of 100, a body of 300 spans -200 to 120.
    return Box({-_stretchSize.x / 2, _stretchSize.y / 2 - bodyHeight, 1.25f * _stretchSize.x, bodyHeight + 20});
}

} // namespace gulpo::routes
