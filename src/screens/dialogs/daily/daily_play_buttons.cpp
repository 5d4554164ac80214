/*
 * Offers a play button, a paid retry or a closing message, depending on the attempts already made,
 * and slides the whole block in and out. Presses are passed on as signals, and charging for the
 * retry is left to the listener. `Settle` has to run once the layout is final and before the first
 * slide, because `Slide` moves between the two heights it records.
 */
#include "screens/dialogs/daily/daily_play_buttons.h"

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "ui/dialogs/dialog_gulpo.h"

namespace gulpo {
namespace {

constexpr float SLIDE_SPEED = 3;

} // namespace

DailyPlayButtons::DailyPlayButtons(int attempts) : FSpacer(FSpacerType::Vertical) {
    // Attempts 0 and 1 are free, 2 offers the paid retry, and from 3 on only the message is left.
    if (attempts < FREE_ATTEMPTS) {
        AddButton(DialogGulpo::CreateButton(Text("PLAY")), PlayPressed);
    } else if (attempts < MAX_ATTEMPTS) {
        const std::string text = FormatText("x{0} {1}", RETRY_PRICE, Text("RETRY"));
        AddButton(DialogGulpo::CreateButtonWithBadge(text, "Diamond_Small", 0), PaidRetryPressed);
    } else {
        const float width = engine::Screen::width() - 8 * Defines::GUI_SPACING;
        AddChild(DialogGulpo::CreateParagraph(Text("MAX_TRIES_REACHED"), Defines::textFontSizeSmall, width));
    }
    UpdatePositions();
    ListenForUpdate(&DailyPlayButtons::Slide);
}

void DailyPlayButtons::AddButton(const std::shared_ptr<engine::Button>& button, engine::Signal<>& pressed) {
    button->Released.Connect(this, [&pressed] { pressed.Emit(); });
    AddChild(button);
}

void DailyPlayButtons::Settle(float screenBottom) {
    _buttonsPlayY = y();
    // Puts the top edge at the bottom of the screen: with the bottom at -400 and a half height of
    // 30, the centre goes to -430.
    _buttonsHiddenY = screenBottom - halfHeight();
}

void DailyPlayButtons::Slide() {
    // At rest the position is left alone, so the container can still place the block before
    // `Settle`.
    if (_buttonsProgress != _buttonsProgressDest) {
        _buttonsProgress = QVMath::Merge(_buttonsProgress, _buttonsProgressDest, SLIDE_SPEED * Core::time);
        SetY(QVMath::Lerp_clamp_ease(_buttonsHiddenY, _buttonsPlayY, _buttonsProgress, EaseMethods::easeMethodOutBack));
        SetVisible(_buttonsProgress > 0);
    }
}

} // namespace gulpo
