#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/signal.h"
#include "platform/scene/slice_sprite.h"
#include "ui/layout/f_spacer.h"
#include "ui/motion/wobble.h"

namespace gulpo {

class QVLabel;

enum class ButtonExtraTypes {
    None,
    WatchVideo,
    VideoReward,
    Unlock,
    Facebook,
    Rate,
    FreeGift,
    NextFreeGift,
    ToGo,
    ShareWithReward,
};

enum class ButtonExtraStates { Closed, DelayForOpen, Opening, Open, DelayForClose, Closing };

/// The ways in which an icon can ask for attention.
enum class BlinkTypes { OnOff, ColorShift, Bounce, Waggle };

/// A banner across the menu with an offer or a piece of news. The kinds that can be tapped have an icon and a shine.
class ButtonExtra final : public FSpacer {
public:
    using ButtonExtraEventHandler = engine::Signal<ButtonExtra&>;

    /// The same for every banner with an icon.
    static constexpr BlinkTypes BLINK_TYPE = BlinkTypes::Waggle;

    ButtonExtraEventHandler ButtonExtraPressed;

    /// `amount` is the number of diamonds, for the kinds that show one. The banner is invisible until it is opened.
    explicit ButtonExtra(ButtonExtraTypes buttonExtraType, int amount = 0);

    /// Shrinks content that would reach further left than `x`.
    void KeepContentRightOf(float x);

    void Open(bool instant, float delay);
    void Close(bool instant, float delay);

    /// Sweeps the shine across after `delay` seconds.
    void Shine(float delay);

    /// The owner calls this every frame.
    void Update(float time);

    ButtonExtraTypes buttonExtraType() const { return _buttonExtraType; }
    ButtonExtraStates state() const { return _state; }

    /// Null for the kind `None`.
    QVLabel* text() const { return _text.get(); }

private:
    // What the banner shows, in button_extra_content.cpp.
    void AddContent(int amount);
    void AddOffer(std::string_view textKey, std::string_view iconElement);
    void AddAmountAndText(int amount, std::string_view textKey);
    void AddAmount(int amount);
    void AddText(std::string_view textKey);
    std::shared_ptr<QVLabel> AddLabel(std::string_view text, int fontSize);
    void AddDiamond();
    void AddIcon(std::string_view element);
    static std::string NextGiftText();

    void PlaceIcon();
    void AddTapArea();
    void HandleTapped();
    void UpdateState(float time);
    void UpdateShine(float time);
    void Unfold(float amount, float awayX);

    ButtonExtraTypes _buttonExtraType;
    ButtonExtraStates _state = ButtonExtraStates::Closed;
    float _progress = 0; // the rest of a delay, or 0..1 while opening or closing

    std::shared_ptr<engine::SliceSprite> _banner;
    std::shared_ptr<FSpacer> _content;
    std::shared_ptr<QVLabel> _text;
    float _contentX = 0;

    std::shared_ptr<engine::Sprite> _icon;
    float _iconX = 0;
    AttentionWobble _iconWobble;

    std::shared_ptr<engine::Sprite> _shine;
    bool _shining = false;
    float _shineProgress = 0;
    float _shineDelay = 0;
};

} // namespace gulpo
