/*
 * Turns a single touch into press and release signals, and a sprite's looks into feedback on it. A
 * press moves the state from Up to Down, later moves switch it between Down and SlidOff, and the
 * end of the touch brings it back to Up before a release signal goes out. Touches arrive in global
 * space, so each hit test converts them to local space first.
 */
#include "platform/scene/button.h"

#include <utility>

#include "platform/audio/audio.h"
#include "platform/device/input.h"
#include "platform/text/label.h"

namespace engine {
namespace {

/// How far a finger may wander off a button that it has pressed and still count as on it.
constexpr float SLACK = 10;

} // namespace

Button::Button(std::string_view upElement) : Button(upElement, upElement, {}, {}) {}

// Members are initialised in the order of their declaration, so `_sprite` must stay declared
// before `_upElement`, and that before `_overElement`, since the later ones read the earlier.
Button::Button(std::string_view upElement, std::string_view downElement, std::string_view overElement,
               std::string clickSound)
    : _sprite(Add<Sprite>(upElement)),
      _upElement(&_sprite->element()),
      _downElement(&GetElement(downElement)),
      _overElement(overElement.empty() ? _upElement : &GetElement(overElement)),
      _clickSound(std::move(clickSound)) {
    EnableSingleTouch();
}

void Button::SetElement(std::string_view elementName) {
    _upElement = _downElement = _overElement = &GetElement(elementName);
    _sprite->SetElement(*_upElement);
}

void Button::SetColors(const Color& up, const Color& down) {
    _colors = {up, down};
    SetState(_state);
}

Label& Button::AddLabel(std::string_view fontName, std::string_view text, const Color& color) {
    if (_label) {
        _label->RemoveFromContainer();
    }
    _label = Add<Label>(fontName, text);
    _label->SetColor(color);
    PlaceLabel();
    return *_label;
}

void Button::SetAnchor(float x, float y) {
    _sprite->SetAnchor(x, y);
    PlaceLabel();
}

void Button::PlaceLabel() {
    if (_label) {
        // The label is a child of the button, not of the sprite, so the picture's centre has to go
        // through the sprite's matrix to reach the button's space.
        _label->SetPosition(TransformPoint(_sprite->localMatrix(), _sprite->textureRect().center()));
    }
}

Rect Button::hitRect() const {
    return _hitRect ? *_hitRect : TransformBounds(_sprite->localMatrix(), _sprite->textureRect());
}

void Button::SetState(State state) {
    _state = state;
    // An owner may have given the sprite an element of its own choosing; a button with one look leaves that alone.
    if (_downElement != _upElement || _overElement != _upElement) {
        _sprite->SetElement(state == State::Down ? *_downElement : state == State::Up ? *_upElement : *_overElement);
    }
    if (_colors) {
        _sprite->SetColor(state == State::Down ? _colors->down : _colors->up);
    }
}

bool Button::IsNear(const Touch& touch) const {
    return hitRect().Expanded(SLACK).Contains(GlobalToLocal(touch.position));
}

bool Button::HandleSingleTouchBegan(const Touch& touch) {
    if (!_enabled || !hitRect().Contains(GlobalToLocal(touch.position))) {
        return false;
    }
    // An inert button claims the touch but stays Up, which makes the moves and the end of that
    // touch do nothing.
    if (!isInert()) {
        SetState(State::Down);
        if (!_clickSound.empty()) {
            Audio::instance().Play(_clickSound);
        }
        Pressed.Emit(*this);
    }
    return true;
}

void Button::HandleSingleTouchMoved(const Touch& touch) {
    if (_state != State::Up) {
        SetState(IsNear(touch) ? State::Down : State::SlidOff);
    }
}

void Button::HandleSingleTouchEnded(const Touch& touch) {
    EndPress(IsNear(touch) ? Released : ReleasedOutside);
}

void Button::HandleSingleTouchCanceled(const Touch& /*touch*/) {
    EndPress(ReleasedOutside);
}

void Button::EndPress(const Signal<Button&>& signal) {
    if (_state == State::Up) {
        return;
    }
    SetState(State::Up);
    // A button that was disabled or made inert during the press still returns to its up look, but
    // emits nothing.
    if (_enabled && !isInert()) {
        signal.Emit(*this);
    }
}

} // namespace engine
