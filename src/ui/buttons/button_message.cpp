/*
 * Moves a strip with text out from a button and back, driven by a state machine that runs on every
 * update. Reset loads the text and times and starts the delay; opening, showing and closing follow
 * without further calls. SlideOut turns one amount into both the strip's offset and its background
 * width, and the easing curves supply that amount.
 */
#include "ui/buttons/button_message.h"

#include <algorithm>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

constexpr float SLIDES_PER_SECOND = 3;
constexpr float TRAVEL = 0.35f; // in button widths
constexpr float TEXT_PADDING = 2 * Defines::GUI_SPACING;

} // namespace

ButtonMessage::ButtonMessage(float buttonWidth) : _buttonWidth(buttonWidth) {
    _background = Add<engine::SliceSprite>("Bar2", 0.0f, 10.0f, engine::Insets::All(10));
    _background->SetAlpha(0.2f);
    // With the anchor at the left edge, a growing width extends the background to the right only.
    _background->SetAnchorX(0);

    _label = Add<QVLabel>(Defines::font, " ", Defines::textFontSizeSmall);
    _label->SetColor(Defines::textColor);
    _label->SetAlpha(0);
    ListenForUpdate(&ButtonMessage::Update);
}

void ButtonMessage::Reset(std::string_view text, float delay, float showTime) {
    _label->SetText(text);
    _label->SetAlpha(0);
    // The text has to be set before this, because the height is taken from the label.
    _background->SetHeight(_label->height() + 2 * Defines::GUI_SPACING);
    SlideOut(0);
    _delay = delay;
    _showTime = showTime;
    _state = ButtonMessageStates::Delay;
}

void ButtonMessage::Hide() {
    // With no time left to show, the next update in the Showing state starts the closing. An idle
    // strip is unaffected, and Reset sets a new time.
    _showTime = 0;
}

void ButtonMessage::Enter(ButtonMessageStates state) {
    _state = state;
    _progress = 0;
}

void ButtonMessage::Update() {
    switch (_state) {
    case ButtonMessageStates::Idle:
        break;
    case ButtonMessageStates::Delay:
        _progress += Core::time;
        if (_progress >= _delay) {
            // The label is positioned by its middle, so half its width is added to put its left
            // edge at the padding.
            _label->SetX(_label->width() / 2 + TEXT_PADDING);
            Enter(ButtonMessageStates::Opening);
        }
        break;
    case ButtonMessageStates::Opening:
        UpdateOpening();
        break;
    case ButtonMessageStates::Showing:
        _progress += Core::time;
        if (_progress >= _showTime) {
            Enter(ButtonMessageStates::Closing);
        }
        break;
    case ButtonMessageStates::Closing:
        UpdateClosing();
        break;
    }
}

void ButtonMessage::UpdateOpening() {
    _progress += SLIDES_PER_SECOND * Core::time;
    SlideOut(QVMath::EaseOutBack(_progress));
    _label->SetAlpha(QVMath::EaseInQuint(_progress));
    if (_progress >= 1) {
        Enter(ButtonMessageStates::Showing);
    }
}

void ButtonMessage::UpdateClosing() {
    // Capped at 1 so that the last step lands on the end of the curve, where the strip is fully
    // back and has no width.
    _progress = std::min(_progress + SLIDES_PER_SECOND * Core::time, 1.0f);
    SlideOut(1 - QVMath::EaseInBack(_progress));
    _label->SetAlpha(1 - QVMath::EaseOutExpo(_progress));
    if (_progress >= 1) {
        // The curve stops just short of 0, which would keep the text in every frame's drawing.
        _label->SetAlpha(0);
        Enter(ButtonMessageStates::Idle);
    }
}

void ButtonMessage::SlideOut(float amount) {
    // For a button 200 wide, amount 1 moves the strip 70 to the right; amount 0 puts it back with
    // an empty background.
    SetX(amount * TRAVEL * _buttonWidth);
    _background->SetWidth(amount * (_label->width() + 2 * TEXT_PADDING));
}

} // namespace gulpo
