#pragma once

#include "gameplay/gizmos/gizmo.h"

namespace gulpo {

/// An invisible rider that drags a control point of another track along with it.
class ModifierMovePoint final : public Gizmo {
public:
    ModifierMovePoint();

    void SetupModifier(Path& target, int pointIdx);
    void Reset() override;

private:
    void PreUpdate();

    Path* _target = nullptr;
    int _pointIdx = 0;
};

} // namespace gulpo
