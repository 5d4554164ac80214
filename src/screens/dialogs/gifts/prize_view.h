#pragma once

#include <memory>

#include "platform/scene/container.h"
#include "platform/scene/sprite.h"

namespace gulpo {

struct TrailInfo;

/// What is in a gift box, in front of turning rays. Nothing shows until `Reveal`.
class PrizeView final : public engine::Container {
public:
    explicit PrizeView(int diamonds);
    explicit PrizeView(const TrailInfo& trailInfo);

    void Reveal();

    /// Throws up to 30 diamonds from behind the prize.
    void SpawnDiamonds(int amount);

private:
    PrizeView();

    std::shared_ptr<engine::Sprite> AddRays();
    void TurnRays();

    std::shared_ptr<engine::Sprite> _rays1;
    std::shared_ptr<engine::Sprite> _rays2;
    std::shared_ptr<engine::Container> _giftContainer;
};

} // namespace gulpo
