/*
 * Puts gizmos on their tracks. The adders for single gizmos go through Place, which gets one from
 * AddGizmo and sets its position; some then set rotation, animation or modifier values, which
 * matters because a pool hands objects out in the state they came back in. AddGrower and
 * AddCircleModifierPoint first build the tracks that their gizmo rides on. Random numbers are
 * drawn in a fixed order, which a seeded layout depends on.
 */
#include <algorithm>

#include "core/math/qv_random.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/modifier_float.h"
#include "gameplay/gizmos/modifier_move_point.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/blade.h"
#include "gameplay/monsters/block.h"
#include "gameplay/monsters/blowfish.h"
#include "gameplay/monsters/diamond.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/follower.h"
#include "gameplay/monsters/grower.h"
#include "gameplay/monsters/saw.h"
#include "gameplay/monsters/stretch.h"

namespace gulpo {
namespace {

// Kind must be the class that AddGizmo hands out for the type, as the cast is unchecked. The type
// must also be one for which AddGizmo does not return null, as the result is dereferenced at once.
template <class Kind>
Kind& Place(Path& parent, GizmoTypes type, float positionOffset = 0) {
    auto& gizmo = static_cast<Kind&>(*Core::AddGizmo(parent, type));
    gizmo.SetPositionOffset(positionOffset);
    return gizmo;
}

/// From any point, and either way round.
void LoopAtRandom(Path& path, float speed) {
    // Drawn in a statement of its own because C++ leaves the evaluation order of arguments open.
    // Inside the call below, the two draws could change places, and the same seed would give
    // another layout.
    const float offset = QVRandom::Float(1);
    path.ResetMotion(PathMotionTypes::Loop, offset, QVRandom::PlusMin() * speed);
}

} // namespace

Block& Core::AddBlock(Path& parent, float positionOffset) {
    return Place<Block>(parent, GizmoTypes::Block, positionOffset);
}

Saw& Core::AddSaw(Path& parent, float positionOffset) {
    return Place<Saw>(parent, GizmoTypes::Saw, positionOffset);
}

Dropper& Core::AddDropper(Path& parent, float positionOffset) {
    return Place<Dropper>(parent, GizmoTypes::Dropper, positionOffset);
}

Follower& Core::AddFollower(Path& parent, float positionOffset) {
    return Place<Follower>(parent, GizmoTypes::Follower, positionOffset);
}

Stretch& Core::AddStretch(Path& parent, float positionOffset) {
    return Place<Stretch>(parent, GizmoTypes::Stretch, positionOffset);
}

Blowfish& Core::AddBlowfish(Path& parent, float positionOffset, float animationOffset, float animationVelocity) {
    auto& fish = Place<Blowfish>(parent, GizmoTypes::Blowfish, positionOffset);
    fish.ResetAnimation(animationOffset, animationVelocity);
    return fish;
}

Blade& Core::AddBlade(Path& parent, float positionOffset, float rotationOffset) {
    auto& blade = Place<Blade>(parent, GizmoTypes::Blade, positionOffset);
    blade.ResetRotation(GizmoRotationTypes::Fixed, rotationOffset, 0);
    return blade;
}

Diamond* Core::AddDiamond(Path& parent, float positionOffset) {
    if (diamondsNeeded <= 0) {
        return nullptr;
    }
    // With 1 left, this call brings the count to 0 and places a diamond, and the next call returns
    // null.
    --diamondsNeeded;
    auto& diamond = Place<Diamond>(parent, GizmoTypes::Diamond, positionOffset);
    diamond.ResetRotation(GizmoRotationTypes::Leveled, 0, 0);
    return &diamond;
}

Grower& Core::AddGrower(Path& line, float currentY, float positionOffset, std::span<const engine::Vec2> points,
                        float growerPosition) {
    // The line carries the circle and the circle carries the curve, so the curve moves with both.
    // Only the curve shows dots. The radius is drawn before the loop's offset and direction, and
    // swapping these would change seeded layouts.
    Path& sway = AddPathToPath(line, false);
    sway.ResetCircle(0, currentY, static_cast<float>(QVRandom::Range(10, 20)));
    LoopAtRandom(sway, 0.1f);
    sway.SetPositionOffset(positionOffset);

    Path& curve = AddPathToPath(sway, true);
    curve.ResetPolygon(0, 0, points, true);
    // The curve gets no motion of its own; its movement comes from the circle.
    curve.ResetMotion(PathMotionTypes::None, 0, 0);

    // A position outside 0 to RETRACTED_OFFSET is moved to the nearer end.
    auto& grower = Place<Grower>(curve, GizmoTypes::Grower, std::clamp(growerPosition, 0.0f, Grower::RETRACTED_OFFSET));
    grower.ResetRotation(GizmoRotationTypes::Path, 0, 0);
    // Comes last, when the grower's position and rotation are set.
    grower.InitState();
    return grower;
}

ModifierFloat& Core::AddModifierFloat(Path& parent, std::string_view propName, float minValue, float maxValue,
                                      float speed, float offset, PathMotionTypes motionType) {
    // The offset argument goes to the modifier's setup, not to its place on the parent, which
    // stays at the default of 0.
    auto& modifier = Place<ModifierFloat>(parent, GizmoTypes::ModifierFloat);
    modifier.SetupModifier(propName, minValue, maxValue, speed, offset, motionType);
    return modifier;
}

// The parent carries the modifier, while the target is the path whose point it moves; they are
// separate tracks in AddCircleModifierPoint.
ModifierMovePoint& Core::AddModifierMovePoint(Path& parent, Path& target, int pointIdx) {
    auto& modifier = Place<ModifierMovePoint>(parent, GizmoTypes::ModifierMovePoint);
    modifier.SetupModifier(target, pointIdx);
    return modifier;
}

Path* Core::AddCircleModifierPoint(Path& target, float x, float y, float radius, int pointIdx) {
    Path* circle = AddPathToBase(false);
    // Without a base layer there is no circle: nothing is placed, no random number is drawn, and
    // the caller gets null.
    if (circle) {
        circle->ResetCircle(x, y, radius);
        LoopAtRandom(*circle, 0.5f);
        AddModifierMovePoint(*circle, target, pointIdx);
    }
    return circle;
}

} // namespace gulpo
