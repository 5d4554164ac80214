/*
 * Turns what the running game holds at this moment into JSON, without changing it. Nodes are read
 * from the screen's contents, and monsters from the list of active gizmos. The state report
 * gathers the page, the shared counters and the monsters into one object.
 */
#include "reports.h"

#include "core/records/stats.h"
#include "gameplay/core.h"
#include "gameplay/game/game.h"
#include "gameplay/monsters/blowfish.h"
#include "platform/storage/json.h"
#include "screens/page/page_game.h"
#include "support/screen_contents.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::drive {

using engine::Json;

Json ReportNodes() {
    Json nodes = Json::array();
    for (const test::ShownNode& shown : test::ShownNodes()) {
        // The first key tells the two kinds apart: a sprite has "element" and a label has "text".
        // The place is the centre of the bounds, not a corner.
        nodes.push_back({{shown.kind == test::ShownNode::Kind::Sprite ? "element" : "text", shown.content},
                         {"x", shown.bounds.center().x},
                         {"y", shown.bounds.center().y},
                         {"width", shown.bounds.width},
                         {"height", shown.bounds.height},
                         {"alpha", shown.alpha}});
    }
    return nodes;
}

Json ReportMonsters() {
    Json monsters = Json::array();
    for (const Gizmo* gizmo : Core::activeGizmos) {
        // Hidden monsters stay in the active list, so they have to be left out here.
        if (!IsMonster(gizmo->gizmoType()) || !gizmo->isVisible()) {
            continue;
        }
        // A gizmo's own position is relative to its parent, so its origin is carried to the stage
        // to make the places comparable.
        const engine::Vec2 position = gizmo->LocalToStage({0, 0});
        monsters.push_back({{"kind", NameOf(gizmo->gizmoType())},
                            {"x", position.x},
                            {"y", position.y},
                            {"rotation", gizmo->CalcRotation()}});
        if (const auto* blowfish = dynamic_cast<const Blowfish*>(gizmo)) {
            // Extends the entry pushed just above, so this has to follow the push.
            monsters.back()["openProgress"] = blowfish->openProgress();
        }
    }
    return monsters;
}

// Without a page, its four fields are null and the rest is still reported. The dialog is also null
// when the page has none open.
Json ReportState(const PageGame* page) {
    return {
        {"page", page ? Json(NameOf(page->state())) : nullptr},
        {"game", page ? Json(NameOf(page->game().state())) : nullptr},
        {"mode", page ? Json(NameOf(page->game().mode())) : nullptr},
        {"dialog", page && page->dialog() ? Json(page->dialog()->dialogId) : nullptr},
        {"score", Stats::instance().scoreGame},
        {"diamonds", Stats::instance().diamondsBalance},
        {"bottom", Core::bottomVisibleY},
        {"monsters", ReportMonsters()},
    };
}

} // namespace gulpo::drive
