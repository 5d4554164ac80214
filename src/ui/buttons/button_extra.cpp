/*
 * Builds a banner and animates it through a small state machine that Update advances. Open and
 * Close either jump to an end state or start a delay, after which Unfold moves the content and
 * stretches the banner. The constructor lays out the parts and leaves the banner invisible until
 * Open. An icon decides whether there is a tap area, a wobble and a shine, because the shine
 * sprite is created together with the icon.
 */
#include "ui/buttons/button_extra.h"

#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "platform/device/screen.h"
#include "platform/scene/button.h"
#include "ui/layout/effects.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float GAP = Defines::GUI_SPACING;
constexpr float BAR_HEIGHT = 40;
constexpr float TAP_OVERHANG = 40;
constexpr float PRESSED_SCALE = 0.9f;

/// Of opening, of closing and of a sweep of the shine.
constexpr float ANIMATIONS_PER_SECOND = 1.5f;

constexpr float FIRST_SHINE_DELAY = 0.5f;
constexpr float SHINE_ALPHA = 0.3f;

int ShinesPerThousandFrames(ButtonExtraTypes type) {
    return type == ButtonExtraTypes::Unlock ? 10 : 5;
}

} // namespace

ButtonExtra::ButtonExtra(ButtonExtraTypes buttonExtraType, int amount)
    : FSpacer(FSpacerType::Horizontal), _buttonExtraType(buttonExtraType) {
    _banner = Add<engine::SliceSprite>("Bar", 1.2f * Screen::width(), BAR_HEIGHT, engine::Insets::All(10));
    _banner->SetAlpha(0.2f);
    AddContent(amount);
    UpdatePositions();

    float room = Screen::width() - 2 * GAP;
    if (_icon) {
        PlaceIcon();
        AddTapArea();
        room -= _icon->width() - GAP;
    }
    Effects::ScaleToFitWidth(*_content, room);
    SetVisible(false);
}

void ButtonExtra::KeepContentRightOf(float x) {
    // The content is centred on _contentX, so its left half may take up the distance to x and the
    // whole twice that. With _contentX at -20 and x at -200 the room is 360.
    const float room = 2 * (_contentX - x);
    if (_content->width() * _content->scale() > room) {
        Effects::ScaleToFitWidth(*_content, room);
    }
}

void ButtonExtra::PlaceIcon() {
    const float halfIconWidth = _icon->element().sourceSize.x / 2;
    // These are the resting positions. They are stored because Unfold adds its shift to them each
    // frame and cannot read them back from parts that are moving.
    _iconX = Screen::halfWidth() - halfIconWidth - GAP;
    _contentX = GAP - halfIconWidth;
    _icon->SetX(_iconX);
    _content->SetX(_contentX);
}

void ButtonExtra::AddTapArea() {
    const auto area = AddStatic<engine::Button>("Blank");
    // Reaches 40 units past both ends of the banner: on a screen 1000 wide the banner is 1200 and
    // the tap area 1280.
    area->sprite().SetSize(_banner->width() + 2 * TAP_OVERHANG, _banner->height());
    area->SetX(_banner->x());
    area->SetAlpha(0);
    area->Pressed.Connect(this, [this] { SetScaleY(PRESSED_SCALE); });
    area->ReleasedOutside.Connect(this, [this] { SetScaleY(1); });
    area->Released.Connect(this, &ButtonExtra::HandleTapped);
}

void ButtonExtra::HandleTapped() {
    SetScaleY(1);
    // Without a subscriber the tap makes no sound and raises no event; the squash from the press
    // has already been undone.
    if (ButtonExtraPressed.hasSubscribers()) {
        SoundPlayer::instance().PlaySound("Button");
        ButtonExtraPressed.Emit(*this);
    }
}

void ButtonExtra::Open(bool instant, float delay) {
    SetVisible(true);
    SetScaleY(instant ? 1 : 0);
    _state = instant ? ButtonExtraStates::Open : ButtonExtraStates::DelayForOpen;
    // While a delay runs this holds the seconds left; UpdateState sets it to 0 before reusing it
    // as the 0 to 1 progress of the animation.
    _progress = delay;
    if (!instant) {
        Shine(delay + FIRST_SHINE_DELAY);
    }
}

void ButtonExtra::Close(bool instant, float delay) {
    // A closed banner is hidden by its zero height; its visible flag stays as it was.
    SetScaleY(instant ? 0 : 1);
    _state = instant ? ButtonExtraStates::Closed : ButtonExtraStates::DelayForClose;
    _progress = delay;
}

void ButtonExtra::Shine(float delay) {
    _shining = true;
    _shineProgress = 0;
    _shineDelay = delay;
}

void ButtonExtra::Update(float time) {
    // The text is rewritten on each update so that the countdown keeps running.
    if (_buttonExtraType == ButtonExtraTypes::NextFreeGift) {
        _text->SetText(NextGiftText());
    }
    if (_text) {
        _text->SetColor(Defines::textColor);
        _text->SetScale(1);
    }
    UpdateState(time);
    if (_icon) {
        _icon->SetRotation(_iconWobble.Advance(time));
        UpdateShine(time);
    }
}

void ButtonExtra::UpdateState(float time) {
    switch (_state) {
    case ButtonExtraStates::Closed:
    case ButtonExtraStates::Open:
        break;
    case ButtonExtraStates::DelayForOpen:
    case ButtonExtraStates::DelayForClose:
        _progress -= time;
        if (_progress <= 0) {
            _state =
                _state == ButtonExtraStates::DelayForOpen ? ButtonExtraStates::Opening : ButtonExtraStates::Closing;
            _progress = 0;
        }
        break;
    case ButtonExtraStates::Opening:
        // At 1.5 per second the animation takes two thirds of a second.
        _progress += ANIMATIONS_PER_SECOND * time;
        Unfold(_progress, -Screen::width());
        if (_progress >= 1) {
            Open(true, 0);
        }
        break;
    case ButtonExtraStates::Closing:
        _progress += ANIMATIONS_PER_SECOND * time;
        Unfold(1 - _progress, Screen::width());
        if (_progress >= 1) {
            Close(true, 0);
        }
        break;
    }
}

// With amount 0 the content is a full awayX from its place and the banner is flat; with amount 1
// the shift is 0 and the height is sin(pi/2) = 1. Opening runs from 0 to 1 with a negative awayX,
// so content enters from the left. Closing runs backwards with a positive one, so it leaves to the
// right.
void ButtonExtra::Unfold(float amount, float awayX) {
    const float eased = QVMath::EaseOutBack(amount);
    const float shift = QVMath::Lerp(awayX, 0, eased);
    SetScaleY(std::sin(eased * eased * QVMath::HALF_PI));
    _content->SetX(_contentX + shift);
    if (_icon) {
        _icon->SetX(_iconX + shift);
    }
}

void ButtonExtra::UpdateShine(float time) {
    if (!_shining) {
        // The draw is made once per frame while no sweep is pending. At 60 frames a second, 10 in
        // 1000 means a wait of about 1.7 seconds on average, and 5 in 1000 about 3.3.
        if (QVRandom::Int(1000) >= ShinesPerThousandFrames(_buttonExtraType)) {
            return;
        }
        Shine(0);
    }
    if (_shineDelay > 0) {
        _shineDelay -= time;
        return;
    }
    _shineProgress += ANIMATIONS_PER_SECOND * time;
    _shining = _shineProgress < 1;
    _shine->SetAlpha(_shining ? SHINE_ALPHA : 0);
    _shine->SetPosition(QVMath::Lerp(-Screen::width(), Screen::width(), _shineProgress), _banner->y());
}

} // namespace gulpo
