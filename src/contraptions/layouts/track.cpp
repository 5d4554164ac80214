/*
 * Builds gizmo tracks by chaining small steps, each of which changes the wrapped path at once and
 * hands back a copy of the same handle. Random values arrive as `Value` orders and are resolved
 * through the builder inside the step that receives them, so the order of the steps is also the
 * order of the draws. Pieces go through `Add` and, if a rotation is given, through `Rotate`, which
 * paths share with them.
 */
#include "contraptions/layouts/track.h"

#include <cmath>

#include "contraptions/layouts/builder.h"
#include "core/math/qv_math.h"
#include "gameplay/core.h"
#include "gameplay/gizmos/path.h"
#include "gameplay/monsters/blade.h"
#include "gameplay/monsters/block.h"
#include "gameplay/monsters/diamond.h"
#include "gameplay/monsters/dropper.h"
#include "gameplay/monsters/follower.h"
#include "gameplay/monsters/saw.h"
#include "gameplay/monsters/stretch.h"

namespace gulpo::layouts {

Track Track::Child(float at) const {
    Path& child = Core::AddPathToPath(*_path, /*showDots=*/false);
    child.SetPositionOffset(at);
    child.SetPosition(0, 0);
    return {*_builder, child};
}

Track Track::Line(float length) const {
    // The path's present x and y are passed back in, so giving it a new shape leaves it where it
    // was.
    _path->ResetLine(_path->x(), _path->y(), length);
    return *this;
}

Track Track::Circle(float radius) const {
    _path->ResetCircle(_path->x(), _path->y(), radius);
    return *this;
}

Track Track::Wave(float length, float amplitude, float waves) const {
    _path->ResetWave(_path->x(), _path->y(), length, amplitude, waves, 0);
    return *this;
}

Track Track::Polygon(std::span<const engine::Vec2> points) const {
    _path->ResetPolygon(_path->x(), _path->y(), points, /*smooth=*/false);
    return *this;
}

Track Track::Dots(bool shown) const {
    _path->showDots = shown;
    return *this;
}

Track Track::Move(PathMotionTypes motion, Value offset, Value velocity) const {
    // Resolved in separate statements to fix the draw order: offset first, then velocity. Inside
    // one argument list the compiler could pick either order.
    const float motionOffset = _builder->Resolve(offset);
    const float motionVelocity = _builder->Resolve(velocity);
    _path->ResetMotion(motion, motionOffset, motionVelocity);
    return *this;
}

Track Track::Turn(const Rotation& rotation) const {
    Rotate(*_path, rotation);
    return *this;
}

Track Track::Sweep(std::string_view property, float min, float max, Value speed, Value offset,
                   PathMotionTypes motion) const {
    // Here the speed is drawn before the offset, the reverse of `Move`; swapping them would
    // exchange the two draws.
    const float sweepSpeed = _builder->Resolve(speed);
    const float sweepOffset = _builder->Resolve(offset);
    Core::AddModifierFloat(*_path, property, min, max, sweepSpeed, sweepOffset, motion);
    return *this;
}

Track Track::Ripple(Value speed, Value offset) const {
    // The bounds lie two full sine periods apart, so the wave looks alike at both and the loop can
    // jump back without a seam.
    return Sweep("waveOffset", -QVMath::TWO_PI, QVMath::TWO_PI, speed, offset, PathMotionTypes::Loop);
}

Track Track::Put(Piece piece, const Places& places, const std::optional<Rotation>& rotation) const {
    for (const float at : places) {
        Gizmo* gizmo = Add(piece, at);
        // A diamond beyond the budget is null; it is skipped, and its rotation then draws nothing.
        if (gizmo && rotation) {
            Rotate(*gizmo, *rotation);
        }
    }
    return *this;
}

Track Track::Spread(Piece piece, int count) const {
    std::array<Gizmo*, Places::CAPACITY> gizmos{};
    for (int i = 0; i < count; ++i) {
        // All start at 0 and are spaced afterwards. `at()` throws if the count exceeds
        // `Places::CAPACITY`.
        gizmos.at(i) = Add(piece, 0);
    }
    PositionGizmos(std::span(gizmos).first(count));
    return *this;
}

Track Track::PutBlowfish(float at, Value animationOffset, float animationVelocity) const {
    Core::AddBlowfish(*_path, at, _builder->Resolve(animationOffset), animationVelocity);
    return *this;
}

Gizmo* Track::Add(Piece piece, float at) const {
    switch (piece) {
    case Block:
        return &Core::AddBlock(*_path, at);
    case Saw:
        return &Core::AddSaw(*_path, at);
    case Blade:
        return &Core::AddBlade(*_path, at, 0);
    case BareBlade: {
        auto& blade = Core::AddBlade(*_path, at, 0);
        blade.HideBase();
        return &blade;
    }
    case Dropper:
        return &Core::AddDropper(*_path, at);
    case Follower:
        return &Core::AddFollower(*_path, at);
    case Stretch:
        return &Core::AddStretch(*_path, at);
    case Diamond:
        // The one case that may yield null, hence the pointer return type.
        return Core::AddDiamond(*_path, at);
    }
    return nullptr;
}

void Track::Rotate(Gizmo& gizmo, const Rotation& rotation) const {
    const float offset = _builder->Resolve(rotation.offset);
    const float velocity = _builder->Resolve(rotation.velocity);
    gizmo.ResetRotation(rotation.type, offset, velocity);
    if (rotation.type == GizmoRotationTypes::Wiggle) {
        gizmo.SetRotationWiggleAngle(rotation.wiggleAngle);
    }
}

void PositionGizmos(std::span<Gizmo* const> gizmos) {
    for (std::size_t i = 0; i < gizmos.size(); ++i) {
        if (gizmos[i]) {
            // Null entries still count towards the size: four entries get 0, 0.25, 0.5 and 0.75
            // even if one is missing.
            gizmos[i]->SetPositionOffset(1 / static_cast<float>(gizmos.size()) * static_cast<float>(i));
        }
    }
}

std::vector<engine::Vec2> CreateArc(float xPos, float yPos, float fromAngle, float toAngle, float radius, int steps) {
    // The end angle is left out, so a full circle doesn't repeat its first point. From 0 to 180 in
    // 10 steps gives 18 degrees a step, with the last point at 162.
    const float step = (toAngle - fromAngle) / static_cast<float>(steps);
    std::vector<engine::Vec2> points;
    points.reserve(steps);
    for (int i = 0; i < steps; ++i) {
        const float angle = QVMath::DegreesToRadians(step * static_cast<float>(i) + fromAngle);
        points.emplace_back(std::cos(angle) * radius + xPos, std::sin(angle) * radius + yPos);
    }
    return points;
}

} // namespace gulpo::layouts
