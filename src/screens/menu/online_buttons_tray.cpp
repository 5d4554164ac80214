/*
 * Stretches a dark strip with two buttons on it out of a given point, and shrinks it back. Open
 * and Close start the two movements, Update runs _progress from 0 to 1 in either of them, and
 * Enter then settles the tray as open or closed. Stretch works out the widths, alphas and position
 * from the state and the progress, so Enter has to come before it.
 */
#include "screens/menu/online_buttons_tray.h"

#include <algorithm>
#include <utility>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr float STRETCHES_PER_SECOND = 3;
constexpr float BACKGROUND_ALPHA = 0.2f;

/// The strip is this much smaller than the row of buttons, which hide its ends.
constexpr engine::Vec2 BACKGROUND_INSET{20, 10};

} // namespace

OnlineButtonsTray::OnlineButtonsTray(std::shared_ptr<engine::Button> buttonLeaderboard,
                                     std::shared_ptr<engine::Button> buttonAchievents)
    : _background(Add<engine::Sprite>("Blank")), _spacer(Add<FSpacer>(FSpacerType::Horizontal)) {
    _background->SetColor(engine::BLACK);
    // Read before the pointer is moved into the row below, after which it is empty.
    _background->SetHeight(buttonLeaderboard->sprite().height() - BACKGROUND_INSET.y);

    _spacer->SetSpacing(GAP);
    _spacer->SetMarginLeft(7 * GAP);
    _spacer->AddChild(std::move(buttonLeaderboard));
    _spacer->AddChild(std::move(buttonAchievents));
    _spacer->UpdatePositions();

    Reset();
    ListenForUpdate(&OnlineButtonsTray::Update);
}

void OnlineButtonsTray::Open(float xPos, float yPos) {
    _leftEnd = {xPos, yPos};
    Enter(OnlineButtonsTrayStates::Appearing);
    // Puts the tray in its starting place now, since Enter has already made it visible.
    Stretch();
}

void OnlineButtonsTray::Close() {
    // Asking again while the tray is shrinking or closed does nothing, so callers needn't check;
    // otherwise the shrinking would start over.
    if (_state == OnlineButtonsTrayStates::Appearing || _state == OnlineButtonsTrayStates::Open) {
        Enter(OnlineButtonsTrayStates::Disappearing);
    }
}

void OnlineButtonsTray::Update() {
    const bool appearing = _state == OnlineButtonsTrayStates::Appearing;
    if (!appearing && _state != OnlineButtonsTrayStates::Disappearing) {
        return;
    }
    // Capped so that the strip ends exactly at its full width or at nothing, after a third of a
    // second.
    _progress = std::min(1.0f, _progress + STRETCHES_PER_SECOND * Core::time);
    Stretch();
    if (_progress >= 1) {
        Enter(appearing ? OnlineButtonsTrayStates::Open : OnlineButtonsTrayStates::Closed);
    }
}

void OnlineButtonsTray::Stretch() {
    const float to = _state == OnlineButtonsTrayStates::Appearing ? 1 : 0;
    const float from = 1 - to;
    const float fullWidth = _spacer->width() - BACKGROUND_INSET.x;
    _background->SetWidth(fullWidth * QVMath::Lerp_ease(from, to, _progress, EaseMethods::easeMethodInOutSine));
    _background->SetAlpha(BACKGROUND_ALPHA * QVMath::Lerp_ease(from, to, _progress, EaseMethods::easeMethodOutQuint));
    // Appearing, this gives 0 at half the progress, 0.5 at three quarters and 1 at the end; before
    // the half it is below zero.
    _spacer->SetAlpha(2 * QVMath::Lerp(from, to, _progress) - 1); // the buttons show in the open half
    // Moves the centre by half the width, so the left end stays put: a strip of 200 sits 100 to
    // the right of it.
    SetPosition(_leftEnd + engine::Vec2(_background->width() / 2, 0));
}

void OnlineButtonsTray::Enter(OnlineButtonsTrayStates state) {
    _state = state;
    _progress = 0;
    SetVisible(state != OnlineButtonsTrayStates::Closed);
    // The buttons take no presses while the strip is moving.
    SetInert(state != OnlineButtonsTrayStates::Open);
}

} // namespace gulpo
