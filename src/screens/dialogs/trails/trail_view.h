#pragma once

#include <memory>

#include "ui/layout/f_spacer.h"

namespace gulpo {

class PriceView;
class TrailPreview;
struct TrailInfo;

/// One entry of the trail carousel: a square slot with the trail's picture and, while it is locked, its price tag.
class TrailView final : public FSpacer {
public:
    /// Its place in the row.
    const int idx;

    TrailView(TrailInfo& trailInfo, float size, int index);

    TrailInfo& trailInfo() const { return _trailInfo; }
    bool isRandom() const;

    /// Null once the trail is the player's.
    PriceView* priceView() const { return _priceView.get(); }
    bool IsSharable() const;

    /// Whether a point of the screen lies in the slot.
    bool Contains(engine::Vec2 screenPoint) const;

    /// Gives the trail to the player, saves, and celebrates.
    void Unlock();
    void BeHappy();
    void RemovePriceView();

private:
    void AddRays(float turn);
    void Update();

    TrailInfo& _trailInfo;
    std::shared_ptr<engine::Container> _trailPreviewContainer;
    std::shared_ptr<TrailPreview> _trailPreview;
    std::shared_ptr<PriceView> _priceView;
    bool _beHappy = false;
    float _happyProgress = 0;
    float _baseScale = 1;
};

} // namespace gulpo
