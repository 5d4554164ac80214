#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/container.h"
#include "platform/scene/slice_sprite.h"

namespace gulpo {

class QVLabel;

enum class ButtonMessageStates { Idle, Delay, Opening, Showing, Closing };

/// A speech strip that slides out from behind a button, to the right, and back.
class ButtonMessage final : public engine::Container {
public:
    explicit ButtonMessage(float buttonWidth);

    /// Opens after `delay` seconds and stays open for `showTime`.
    void Reset(std::string_view text, float delay, float showTime);

    /// A strip that is not fully open yet finishes opening first.
    void Hide();

    ButtonMessageStates state() const { return _state; }

private:
    void Update();
    void UpdateOpening();
    void UpdateClosing();
    void SlideOut(float amount);
    void Enter(ButtonMessageStates state);

    std::shared_ptr<engine::SliceSprite> _background;
    std::shared_ptr<QVLabel> _label;
    ButtonMessageStates _state = ButtonMessageStates::Idle;
    float _progress = 0; // seconds while waiting or showing, 0..1 while sliding
    float _delay = 0;
    float _showTime = 0;
    float _buttonWidth;
};

} // namespace gulpo
