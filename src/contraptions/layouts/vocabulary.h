#pragma once

#include <array>
#include <initializer_list>

#include "gameplay/gizmos/gizmo_types.h"

/// The words that layouts are written in.
namespace gulpo::layouts {

/// A number, or the order to draw one.
///
/// C++ leaves the order of arguments open, so a layout never draws inside an argument list. It passes one of these,
/// and the track that receives it draws, from the left argument to the right. Each use is a new draw.
struct Value {
    enum class Draw { None, Offset, Tilt, Sign };

    constexpr Value(float number) : factor(number) {} // NOLINT(google-explicit-constructor): numbers are values
    constexpr Value(Draw kind, float times) : draw(kind), factor(times) {}

    Draw draw = Draw::None;
    float factor;
};

/// Anywhere along a track, a turn or a cycle.
inline constexpr Value ANY_OFFSET{Value::Draw::Offset, 1};

/// Up to 7.2 degrees to either side, in turns.
inline constexpr Value SLIGHT_TILT{Value::Draw::Tilt, 1};

/// Forward or backward at that speed.
constexpr Value EitherWay(float speed) {
    return {Value::Draw::Sign, speed};
}

/// How a track or a monster turns. Offsets are in turns, clockwise; see `Gizmo::ResetRotation`.
struct Rotation {
    GizmoRotationTypes type;
    Value offset;
    Value velocity = 0;
    float wiggleAngle = 0; // degrees
};

constexpr Rotation Fixed(Value offset) {
    return {GizmoRotationTypes::Fixed, offset};
}

constexpr Rotation Spin(Value offset, Value velocity) {
    return {GizmoRotationTypes::Normal, offset, velocity};
}

constexpr Rotation SpinInSteps(Value offset, Value velocity) {
    return {GizmoRotationTypes::Phased, offset, velocity};
}

constexpr Rotation Wiggle(Value offset, float velocity, float angle) {
    return {GizmoRotationTypes::Wiggle, offset, velocity, angle};
}

/// Turned with the course of its track: on a circle, facing outward.
constexpr Rotation WithTrack(float offset = 0) {
    return {GizmoRotationTypes::Path, offset};
}

/// Level on the screen, whatever its tracks do.
inline constexpr Rotation LEVEL{GizmoRotationTypes::Leveled, 0};

/// A quarter turn: a line runs from top to bottom, or from bottom to top. On such a line, they lay it flat again.
inline constexpr Rotation QUARTER_RIGHT = Fixed(0.25f);
inline constexpr Rotation QUARTER_LEFT = Fixed(-0.25f);

/// The right end of a line. An offset of 1 would wrap around to the left one.
inline constexpr float END = 0.99f;

/// What can be put on a track. A diamond only appears while the diamond budget lasts; a bare blade has no base.
enum class Piece { Block, Saw, Blade, BareBlade, Dropper, Follower, Stretch, Diamond };
using enum Piece;

/// Offsets along a track: one, a list, or a row.
class Places {
public:
    /// Fixed, so that building allocates nothing.
    static constexpr std::size_t CAPACITY = 16;

    Places(float offset) { Add(offset); } // NOLINT(google-explicit-constructor): one offset is a short list
    Places(std::initializer_list<float> offsets);

    /// `count` of them, `step` apart.
    static Places Row(int count, float step, float first = 0);

    /// `count` of them over the whole track.
    static Places Evenly(int count, float first = 0);

    const float* begin() const { return _offsets.data(); }
    const float* end() const { return _offsets.data() + _count; }

private:
    Places() = default;

    void Add(float offset) { _offsets.at(_count++) = offset; }

    std::array<float, CAPACITY> _offsets{};
    std::size_t _count = 0;
};

} // namespace gulpo::layouts
