/*
 * Names a gizmo kind by using its enum value as an index, so the table must keep the order of
 * GizmoTypes; at() throws for a value outside it.
 */
#include "gameplay/gizmos/gizmo_types.h"

#include <array>

namespace gulpo {

std::string_view NameOf(GizmoTypes type) {
    static constexpr auto NAMES = std::to_array<std::string_view>(
        {"ContraptionEnd", "LevelEnd", "ScoreMarker", "Path", "Block", "Saw", "Blade", "Follower", "Dropper", "Grower",
         "Blowfish", "Stretch", "Diamond", "ModifierFloat", "ModifierMovePoint"});
    return NAMES.at(static_cast<std::size_t>(type));
}

} // namespace gulpo
