#pragma once

#include <memory>

#include "core/utility/object_pool.h"
#include "platform/runtime/process_state.h"
#include "platform/scene/container.h"
#include "platform/scene/slice_sprite.h"
#include "screens/hud/bump.h"
#include "screens/hud/diamond_dummy.h"

namespace engine {
class Label;
}

namespace gulpo {

class Diamond;
class FSpacer;

/// The diamond counter: a tab that slides in at the top right while the player's balance matters.
class DiamondBar final : public engine::Container {
public:
    /// A show time that lasts until the counter is hidden.
    static constexpr float UNTIL_HIDDEN = 10000;

    /// The number walks toward the real balance. Off during a run, where it counts the diamonds as they fly in.
    bool autoUpdateBalance = true;

    static DiamondBar& instance() { return engine::Singleton<DiamondBar>::Get(); }

    DiamondBar();

    /// Stays in for `time` seconds, after `delay`.
    void ShowDiamond(float time, float delay);
    void HideDiamond() { ShowDiamond(0, 0); }

    /// Credits a diamond that the finger has taken, and flies a copy of it to the counter.
    void DiamondCollected(const Diamond& diamond);

    /// Fits the tab to its number.
    void PositionDiamondBalance();

    float height() const;

private:
    void Update();
    void CountArrivals();
    void WalkTowardBalance();
    void Slide();
    void PublishCollectPoint() const;
    void ShowBalance(int balance);
    void PlayCollectSound();

    std::shared_ptr<FSpacer> _base;
    std::shared_ptr<engine::SliceSprite> _background;
    std::shared_ptr<engine::Sprite> _diamond;
    std::shared_ptr<engine::Label> _labelDiamonds;
    int _displayedDiamondBalance = 0;
    Bump _bump;

    engine::Vec2 _shownPosition{0, 0};
    float _diamondProgress = 1; // 0 is in, 1 is out of sight
    float _diamondProgressShowTime = 0;
    float _diamondProgressShowDelay = 0;

    ObjectPool<DiamondDummy> _diamondDummies;
    double _lastDiamondCollectedTime = 0;
    int _collectCombo = 0;
};

} // namespace gulpo
