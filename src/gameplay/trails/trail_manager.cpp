/*
 * Hands out reusable trails: one shared object per id, and a pool of spare diamond trails that
 * grows when it runs dry.
 */
#include "gameplay/trails/trail_manager.h"

#include <utility>

namespace gulpo {

std::shared_ptr<Trail> TrailManager::GetTrail(const TrailInfo& trailInfo) {
    std::shared_ptr<Trail>& trail = _trails[trailInfo.trailId];
    if (trail) {
        // Whoever still holds this trail sees it jump to the finger too, as both share one object.
        trail->Reset();
    } else {
        trail = std::make_shared<Trail>(trailInfo);
    }
    return trail;
}

std::shared_ptr<Trail> TrailManager::GetDiamondTrail() {
    std::shared_ptr<Trail> trail;
    if (_spareDiamondTrails.empty()) {
        trail = std::make_shared<Trail>(TrailInfo{.trailId = std::string(Trail::DIAMOND_ID)});
    } else {
        trail = std::move(_spareDiamondTrails.front());
        _spareDiamondTrails.erase(_spareDiamondTrails.begin());
        trail->Reset();
    }
    trail->followTouch = false;
    // Must come last, because making or resetting a trail moves it to the finger.
    trail->SetPosition(0, 0);
    return trail;
}

void TrailManager::PutDiamondTrail(std::shared_ptr<Trail> trail) {
    _spareDiamondTrails.push_back(std::move(trail));
}

} // namespace gulpo
