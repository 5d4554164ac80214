#pragma once

#include <memory>

#include "platform/scene/slice_sprite.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class QVLabel;

/// The lock on a trail that is not the player's yet, which unfolds into its price tag.
class PriceView final : public FSpacer {
public:
    bool isShareButton = false;

    /// `price` is in diamonds, or one of the special prices of `TrailData`.
    PriceView(int price, bool showLock);

    /// Holds for one frame: the tag folds up as soon as nobody asks.
    void Open() { _progressDest = OPEN; }

    void MakeShareButton();

    /// 0 is folded up and 1 is wide open.
    float openness() const;

private:
    static constexpr float OPEN = 1;

    /// Well past folded up, so that the tags that merely scroll by stay shut.
    static constexpr float CLOSED = -1;

    void AddDiamondsPrice(int price);
    void AddCaption(std::string_view text);
    void LayOut(float extraHeight);
    void Update();
    void Unfold();

    std::shared_ptr<engine::SliceSprite> _background;
    std::shared_ptr<engine::Sprite> _lock;
    std::shared_ptr<engine::Sprite> _coin;
    std::shared_ptr<QVLabel> _labelPrice;
    float _coinX = 0; // in the open tag
    float _progress = 0;
    float _progressDest = CLOSED;
    float _openDelay = 0;
    bool _showLock;
};

} // namespace gulpo
