#pragma once

#include <memory>

#include "ui/layout/f_spacer.h"

namespace gulpo {

/// The upper teeth, and the skin from there to the top of the screen.
class JawTop final : public FSpacer {
public:
    explicit JawTop(float width);
};

/// The lower teeth with the tongue behind them, and the skin from there to the bottom of the screen.
class JawBottom final : public FSpacer {
public:
    explicit JawBottom(float width);

    /// Sweeps the tongue along the teeth, unless it is at that already.
    void Lick();
    void Update(float time);

    bool licking() const { return _tongue->isVisible(); }

    /// The height of the teeth and the lip.
    float topHeight() const { return _topHeight; }

private:
    void PoseTongue();
    void FlingDrop();

    std::shared_ptr<engine::Sprite> _tongue;
    float _topHeight = 0;

    float _lickProgress = 0;
    float _tongueReachX = 0; // to either side
    float _tongueLowY = 0;
    float _tongueHighY = 0;
    int _dropLicksLeft = 0;
};

} // namespace gulpo
