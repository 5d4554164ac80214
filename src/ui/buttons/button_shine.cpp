/*
 * Plays a gleam over a button as a cycle of sprite frames with a random pause between sweeps.
 * ButtonShine creates the animation the first time a gleam is asked for, and after that only shows
 * or hides it.
 */
#include "ui/buttons/button_shine.h"

#include <array>

#include "core/math/qv_random.h"
#include "gameplay/core.h"

namespace gulpo {
namespace {

/// The first shows during the pause between two sweeps.
constexpr std::array<std::string_view, 9> FRAMES{"Empty",          "Button_Shine_0", "Button_Shine_1",
                                                 "Button_Shine_2", "Button_Shine_3", "Button_Shine_4",
                                                 "Button_Shine_5", "Button_Shine_6", "Button_Shine_7"};
constexpr float FRAME_TIME = 0.02f;

} // namespace

ButtonShineAnimation::ButtonShineAnimation() : Sprite(FRAMES[1]) {
    SetAlpha(0.75f);
    ListenForUpdate(&ButtonShineAnimation::UpdateAnimation);
}

void ButtonShineAnimation::UpdateAnimation() {
    _delay -= Core::time;
    if (_delay > 0) {
        return;
    }
    _timer -= Core::time;
    if (_timer > 0) {
        return;
    }
    _currentFrame = (_currentFrame + 1) % FRAMES.size();
    SetElement(FRAMES[_currentFrame]);
    _timer = FRAME_TIME;
    // Back at the empty frame, the sweep rests for 1 to 2 seconds. The eight pictures before it
    // take at least 0.02 seconds each, about 0.16 in all.
    if (_currentFrame == 0) {
        _delay = QVRandom::Range(1.0f, 2.0f);
    }
}

void ButtonShine::SetDoShine(bool doShine) {
    if (doShine && !_buttonShine) {
        _buttonShine = Add<ButtonShineAnimation>();
    }
    if (_buttonShine) {
        _buttonShine->SetVisible(doShine);
    }
}

} // namespace gulpo
