#pragma once

#include <string_view>

namespace gulpo {

/// The kind of a gizmo, and so the pool that it belongs to.
enum class GizmoTypes {
    ContraptionEnd,
    LevelEnd,
    ScoreMarker,
    Path,
    Block,
    Saw,
    Blade,
    Follower,
    Dropper,
    Grower,
    Blowfish,
    Stretch,
    Diamond,
    ModifierFloat,
    ModifierMovePoint,
};

std::string_view NameOf(GizmoTypes type);

/// Markers stand at a fixed height, and retire once the screen has left them behind.
constexpr bool IsMarker(GizmoTypes type) {
    return type <= GizmoTypes::ScoreMarker;
}

/// The kinds that are a `MonsterGizmo`, which the diamond is too.
constexpr bool IsMonster(GizmoTypes type) {
    return type >= GizmoTypes::Block && type <= GizmoTypes::Diamond;
}

enum class GizmoRotationTypes {
    Fixed,   ///< stays at its offset
    Normal,  ///< turns with the steady pulse
    Leveled, ///< keeps its angle on screen, whatever its tracks do
    Phased,  ///< turns with the stepped pulse
    Path,    ///< turns with the course of its track
    Wiggle,  ///< swings to and fro
};

/// How a value sweeps over its range, or a rider along its track.
enum class PathMotionTypes {
    None,
    Loop,     ///< steadily to the end, then from the start again
    Phased,   ///< the same in steps
    Beat,     ///< out and back in half a beat, then a rest
    PingPong, ///< there and back, gently eased
    ZigZag,   ///< there and back, lingering at the ends
    Follow,   ///< riders steer toward the finger
};

} // namespace gulpo
