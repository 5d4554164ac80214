/*
 * Moves one control point of a target track, before each update, to the stage position of this
 * rider on its own track.
 */
#include "gameplay/gizmos/modifier_move_point.h"

#include "gameplay/gizmos/path.h"

namespace gulpo {

ModifierMovePoint::ModifierMovePoint() : Gizmo(GizmoTypes::ModifierMovePoint) {
    ListenForPreUpdate(&ModifierMovePoint::PreUpdate);
}

void ModifierMovePoint::SetupModifier(Path& target, int pointIdx) {
    _target = &target;
    _pointIdx = pointIdx;
}

void ModifierMovePoint::Reset() {
    Gizmo::Reset();
    // Tracks are pooled as well, so a pointer kept here could drag a track of some later layout.
    _target = nullptr;
}

void ModifierMovePoint::PreUpdate() {
    if (parent && _target) {
        _target->MovePoint(_pointIdx, parent->LocalToStage(position()));
    }
}

} // namespace gulpo
