#pragma once

#include "gameplay/gizmos/gizmo.h"

namespace gulpo {

/// The invisible top of a contraption. When it retires, so does the whole contraption.
class ContraptionEnd final : public Gizmo {
public:
    ContraptionEnd() : Gizmo(GizmoTypes::ContraptionEnd) {}

    void SetupContraptionEnd(Path& path, float y);

    /// The contraption's root track.
    Path* path() const { return _path; }

    void SetObsolete() override;
    void Update() override {}

private:
    Path* _path = nullptr;
};

} // namespace gulpo
