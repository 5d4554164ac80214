#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/button.h"
#include "platform/scene/slice_sprite.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

/// What the game's buttons share: they shrink and click under the finger, and can stretch to hold wide content.
class ElasticButton : public engine::Button {
public:
    static constexpr float DEFAULT_INNER_PADDING = 10;

    /// Off for a button that neither shrinks nor clicks.
    bool scaleOnPress = true;

    /// A child that shrinks with the button; null for a plain one.
    std::shared_ptr<FSpacer> content;

    /// Seconds that the current press has lasted. A release handler still sees the length of the whole press.
    float downTime = 0;

    /// Kept free on each side of the content when the button widens.
    float innerPaddingWhenScaled;

protected:
    static constexpr engine::Insets BACKGROUND_INSETS{.top = 0, .right = 20, .bottom = 20, .left = 20};

    ElasticButton(std::string_view elementName, float innerPadding);

    virtual void HandleUpdateScale();

    bool IsTooNarrowFor(float contentWidth) const;

    /// Draws the button as a nine-slice around content of that width. Its sprite stays, transparent and of the same
    /// size, because layouts measure a button by it.
    void WidenFor(float contentWidth, const engine::Insets& insets = BACKGROUND_INSETS);

private:
    std::shared_ptr<engine::SliceSprite> _sliceSprite;
    bool _soundPlayed = false;
};

} // namespace gulpo
