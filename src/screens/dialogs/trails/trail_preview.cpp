/*
 * Stacks an optional shadow, the tile and the trail's picture, and shows a lock by tinting the
 * picture alone, so the tile looks the same in both states.
 */
#include "screens/dialogs/trails/trail_preview.h"

#include "core/text/defines.h"
#include "gameplay/trails/trail_info.h"

namespace gulpo {

TrailPreview::TrailPreview(const TrailInfo& trailInfo, bool addShadow) : FSpacer(FSpacerType::Horizontal) {
    if (addShadow) {
        const auto shadow = AddStatic<engine::Sprite>("Trail_Preview_Background_Shadow");
        shadow->SetColor(Defines::shadowColor);
        shadow->SetAlpha(Defines::shadowAlpha);
        shadow->SetPosition(Defines::shadowOffsetX, Defines::shadowOffsetY);
    }
    // The tile is the part that joins the row's layout. The shadow and the picture are static.
    Add<engine::Sprite>(BACKGROUND_ELEMENT);
    _trail = AddStatic<engine::Sprite>("Trails/" + trailInfo.trailId);
    UpdatePositions();
}

void TrailPreview::Lock() {
    _trail->SetColor(engine::BLACK);
    _trail->SetAlpha(0.25f);
}

void TrailPreview::Unlock() {
    // White is the neutral tint, which gives the picture its own colours back.
    _trail->SetColor(engine::WHITE);
    _trail->SetAlpha(1);
}

} // namespace gulpo
