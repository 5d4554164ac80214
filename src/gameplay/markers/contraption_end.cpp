/*
 * Retires a track together with its marker; set-up must come first, since retiring dereferences
 * the stored path.
 */
#include "gameplay/markers/contraption_end.h"

#include "gameplay/gizmos/path.h"

namespace gulpo {

void ContraptionEnd::SetupContraptionEnd(Path& path, float y) {
    _path = &path;
    SetY(y);
}

void ContraptionEnd::SetObsolete() {
    Gizmo::SetObsolete();
    _path->SetObsolete();
}

} // namespace gulpo
