/*
 * Builds a dialog from a column of content and moves it on and off the screen. `Show` and `Hide`
 * only set an animation up; `HandleUpdate` carries it out frame by frame until `FinishAnimation`
 * reports the end. They share `_state`, `_progress` and the saved base pose. The column must exist
 * before a header or gap goes into it, and be laid out before the plate takes its size. The back
 * key is given up when `Hide` begins, the darkener when closing has ended.
 */
#include "ui/dialogs/dialog.h"

#include <algorithm>
#include <utility>

#include "core/math/qv_math.h"
#include "core/sound/sound_player.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "platform/scene/button.h"
#include "platform/scene/scene.h"
#include "services/back_key/pelmo_back_handler.h"
#include "ui/layout/effects.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float PLATE_INSET = 40;
constexpr float SOUND_DELAY = 0.1f;
constexpr float FADED_SCALE = 0.6f;

// In screens.
constexpr float SIDEWAYS_TRAVEL = 1.25f;
constexpr float PARKING_X = -10;
constexpr engine::Vec2 DARKENER_SIZE{3, 6}; // it slides along with the dialog, and must still cover the screen

bool IsAnimated(DialogAnimations animation) {
    return animation != DialogAnimations::None && animation != DialogAnimations::Instant;
}

} // namespace

Dialog::Dialog(std::string id) : dialogId(std::move(id)) {
    ListenForUpdate(&Dialog::HandleUpdate);
}

Dialog::~Dialog() {
    ReleaseBackKey();
}

void Dialog::StartContent(float spacing, float marginTop, float marginBottom, float marginLeft, float marginRight) {
    _content = Add<FSpacer>(FSpacerType::Vertical);
    _content->SetSpacing(spacing);
    _content->SetMargins(marginTop, marginBottom, marginLeft, marginRight);
}

// Needs `StartContent` first, since the row goes into `_content`. The row is laid out before
// `ScaleToFitWidth` judges its width against `maxWidth`.
std::shared_ptr<QVLabel> Dialog::AddHeader(engine::Font* font, int fontSize, std::string_view text,
                                           const engine::Color& color, float maxWidth) {
    _headerSpacer = _content->Add<FSpacer>(FSpacerType::Horizontal);
    _header = _headerSpacer->Add<QVLabel>(font, text, fontSize);
    _header->SetColor(color);
    _headerSpacer->UpdatePositions();
    Effects::ScaleToFitWidth(*_headerSpacer, maxWidth);
    return _header;
}

std::shared_ptr<engine::Sprite> Dialog::AddDummy(float height) {
    return AddDummy(height, *_content);
}

std::shared_ptr<engine::Sprite> Dialog::AddDummy(float height, FSpacer& spacer) {
    auto dummy = spacer.Add<engine::Sprite>("Empty");
    dummy->SetHeight(height);
    dummy->SetVisible(false);
    return dummy;
}

void Dialog::EndContent() {
    _content->UpdatePositions();
}

void Dialog::AddDialogBackground(std::string_view elementName) {
    // The size is copied once, so content added later does not enlarge the plate.
    _width = _content->width();
    _height = _content->height();
    _dialogBackground = Add<engine::SliceSprite>(elementName, _width, _height, engine::Insets::All(PLATE_INSET));
    _dialogBackground->MoveToBack();
}

// The tighter direction decides, and the result replaces any earlier scale. 600 by 900 on a screen
// of 480 by 800 gives 0.8 and 0.89, so the scale becomes 0.8.
void Dialog::FitToScreen(float width, float height) {
    const auto fit = [](float size, float room) { return size > room ? room / size : 1; };
    SetScale(std::min(fit(width, Screen::width()), fit(height, Screen::height())));
}

void Dialog::Show(DialogAnimations animation) {
    SetInert(false);
    // After `SlideLeft` the back key sends the dialog on to the right; after any other animation,
    // or none, it sinks out of view.
    TakeBackKey(animation == DialogAnimations::SlideLeft ? DialogAnimations::SlideRight : DialogAnimations::SlideUp);
    RemoveDarkener();
    if (_darkenBackground) {
        AddDarkener(IsAnimated(animation) ? 0 : _darkenAlpha);
    }
    if (!IsAnimated(animation)) {
        ComeToRest();
        return;
    }
    // This saves the resting position, so it has to come before the dialog is parked. The other
    // way round, the slide would end at the parking place.
    StartAnimation(animation, DialogStates::Opening);
    SetX(PARKING_X * Screen::width()); // or it would flash up in place before its first update
    SoundPlayer::instance().PlaySoundDelayed("Dialog_Open", SOUND_DELAY);
}

// Without an animation the dialog still passes through `Closing`. The next `HandleUpdate` finishes
// it, so `DialogClosed` is raised after this call, not during it.
void Dialog::Hide(DialogAnimations animation) {
    if (isClosing()) {
        return;
    }
    SetInert(true);
    ReleaseBackKey();
    StartAnimation(animation, DialogStates::Closing);
    if (IsAnimated(animation)) {
        SoundPlayer::instance().PlaySoundDelayed("Dialog_Close", SOUND_DELAY);
    }
}

void Dialog::Opened() {
    DialogOpened.Emit(*this);
}

void Dialog::Closed() {
    DialogClosed.Emit(*this);
}

void Dialog::HandleRemovedFromStage() {
    ReleaseBackKey();
    // As a child the darkener leaves along with the dialog; in another container it would stay
    // behind.
    if (_darkener && _darkener->container() != this) {
        RemoveDarkener();
    }
}

void Dialog::TakeBackKey(DialogAnimations hideAnimation) {
    // A second `Show` would otherwise overwrite the ticket and leave the first handler registered.
    ReleaseBackKey();
    _backKeyTicket = PelmoBackHandler::SetStateWithDelegate(PelmoBackHandler::State::GAME_SCREEN,
                                                            [this, hideAnimation] { Hide(hideAnimation); });
}

void Dialog::ReleaseBackKey() {
    if (_backKeyTicket) {
        PelmoBackHandler::Remove(*_backKeyTicket);
        _backKeyTicket.reset();
    }
}

void Dialog::AddDarkener(float alpha) {
    const auto cover = [this](engine::Sprite& sprite) {
        sprite.SetSize(DARKENER_SIZE.x * Screen::width(), DARKENER_SIZE.y * Screen::height());
        sprite.SetColor(_darkenColor);
    };
    if (_darkenConsumesClicks) {
        const auto button = Add<engine::Button>("Blank");
        cover(button->sprite());
        button->ExpandHitRect(-PARKING_X * Screen::width()); // it guards the screen from where it is parked, too
        engine::Scene::instance().CancelTouch();
        _darkener = button;
    } else {
        const auto sprite = Add<engine::Sprite>("Blank");
        cover(*sprite);
        _darkener = sprite;
    }
    _darkener->SetAlpha(alpha);
    _darkener->MoveToBack();
}

void Dialog::RemoveDarkener() {
    if (const auto darkener = std::exchange(_darkener, nullptr)) {
        darkener->RemoveFromContainer();
    }
}

// The pose at this moment counts as the one at rest: opening ends there and closing starts there.
// Position and scale must therefore be set before `Show`.
void Dialog::StartAnimation(DialogAnimations animation, DialogStates state) {
    _animation = animation;
    _state = state;
    _progress = 0;
    _basePosition = position();
    _baseScale = scale();
    _baseAlpha = alpha();
}

void Dialog::ComeToRest() {
    _animation = DialogAnimations::None;
    _state = DialogStates::Idle;
}

void Dialog::HandleUpdate() {
    if (_state == DialogStates::Idle) {
        return;
    }
    // With `Core::time` at 0.02 and a speed of 2.5, each update adds 0.05, which makes about 20
    // updates.
    _progress = IsAnimated(_animation) ? std::min(1.0f, _progress + Core::time * animationSpeed) : 1;
    Animate();
    if (_darkener) {
        _darkener->SetAlpha(Between(0, _darkenAlpha, QVMath::EaseInOutBack(_progress)));
    }
    if (_progress >= 1) {
        // Stays the last step, because a handler of `DialogClosed` may remove the dialog.
        FinishAnimation();
    }
}

void Dialog::Animate() {
    switch (_animation) {
    case DialogAnimations::None:
    case DialogAnimations::Instant:
        break;
    case DialogAnimations::SlideLeft:
        Slide({-SIDEWAYS_TRAVEL * Screen::width(), 0});
        break;
    case DialogAnimations::SlideRight:
        Slide({SIDEWAYS_TRAVEL * Screen::width(), 0});
        break;
    case DialogAnimations::SlideUp:
        Slide({0, -Screen::height()});
        break;
    case DialogAnimations::SlideDown:
        Slide({0, Screen::height()});
        break;
    case DialogAnimations::GrowShrink:
        // `Show` has parked the dialog far to the left, and a change of scale alone would not
        // bring it back.
        SetPosition(_basePosition);
        SetScale(Between(0, _baseScale, isClosing() ? QVMath::EaseInBack(_progress) : QVMath::EaseOutBack(_progress)));
        break;
    case DialogAnimations::GrowShrinkAlpha:
        SetPosition(_basePosition);
        SetScale(Between(FADED_SCALE, _baseScale, QVMath::EaseInOutBack(_progress)));
        SetAlpha(Between(0, _baseAlpha, QVMath::EaseInOutBack(_progress)));
        break;
    }
}

void Dialog::Slide(engine::Vec2 offScreenOffset) {
    // The share of the offset runs from 1 to 0 when opening and back when closing. On a screen 400
    // wide, `SlideRight` opens from 500 to the right and is at 250 halfway.
    SetPosition(_basePosition + offScreenOffset * Between(1, 0, QVMath::EaseInOutSine(_progress)));
}

float Dialog::Between(float hidden, float shown, float amount) const {
    return isClosing() ? QVMath::Lerp(shown, hidden, amount) : QVMath::Lerp(hidden, shown, amount);
}

// At rest before anyone hears of it, so that a handler may start the next animation.
void Dialog::FinishAnimation() {
    // Read first, because `ComeToRest` sets the state to `Idle`.
    const bool wasClosing = isClosing();
    ComeToRest();
    if (wasClosing) {
        RemoveDarkener();
        Closed();
    } else {
        Opened();
    }
}

} // namespace gulpo
