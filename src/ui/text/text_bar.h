#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/slice_sprite.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

enum class TextBarStates { Waiting, Showing, Idle, Hiding, Done };

/// A tilted banner across the screen that announces a run. It grows in after a delay and stays until it is hidden.
class TextBar final : public FSpacer {
public:
    /// An empty `text2` or `badgeElement` is left out.
    TextBar(std::string_view text1, std::string_view text2, std::string_view badgeElement,
            const engine::Color& backgroundColor, const engine::Color& textColor, float delay);

    /// Slides the text out; the bar then removes itself from its container.
    void Hide();

    TextBarStates state() const { return _state; }

private:
    void AddText(std::string_view text1, std::string_view text2, std::string_view badgeElement,
                 const engine::Color& color);
    void Update();
    void UpdateShowing();
    void UpdateHiding();
    void Enter(TextBarStates state);

    std::shared_ptr<engine::SliceSprite> _background;
    std::shared_ptr<FSpacer> _textSpacer;
    TextBarStates _state = TextBarStates::Waiting;
    float _progress; // the rest of the delay while waiting

    // Where hiding starts from, which may be halfway through showing.
    float _heightWhenHidden = 0;
    float _textXWhenHidden = 0;
};

} // namespace gulpo
