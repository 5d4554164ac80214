/*
 * Lays out a row of date buttons and slides a pointer to the one that is chosen. A press goes
 * through `HandleDateButtonReleased`, which records the button, starts the pointer and emits
 * `DateChosen`; `UpdatePointer` then moves the pointer frame by frame.
 */
#include "screens/dialogs/daily/daily_date_bar.h"

#include "contraptions/daily/daily_challange_mananger.h"
#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "ui/buttons/button_date.h"

namespace gulpo {
namespace {

constexpr int EARLIER_DAYS = 4;
constexpr float POINTER_SPEED = 5;

} // namespace

DailyDateBar::DailyDateBar(const engine::DateTime& lastDay) : FSpacer(FSpacerType::Horizontal) {
    SetSpacing(Defines::GUI_SPACING);
    // Counts down, so that the oldest day comes first: a last day of the 20th gives 16, 17, 18, 19
    // and then 20.
    for (int daysAgo = EARLIER_DAYS; daysAgo > 0; --daysAgo) {
        AddDate(lastDay.AddDays(-daysAgo), false);
    }
    _activeDateButton = &AddDate(lastDay, true);
    // Has to come before the pointer is placed, which copies the x of a laid out button.
    UpdatePositions();

    _pointer = AddStatic<engine::Sprite>("Pointer");
    _pointer->SetX(_activeDateButton->x());
    ListenForUpdate(&DailyDateBar::UpdatePointer);
}

ButtonDate& DailyDateBar::AddDate(const engine::DateTime& date, bool alwaysEnabled) {
    const auto day = DailyChallangeMananger::instance().GetChallengeDataForDate(date);
    // The last day needs no record, as it is the one still to be played.
    const bool enabled = alwaysEnabled || (day && day->record > 0);

    ButtonDate& button = *Add<ButtonDate>("Button_Daily", "Button_Daily_Off");
    button.date = date;
    button.challengeData = day;
    button.SetDay(date.day());
    button.SetEnabled(enabled);
    button.SetInert(!enabled);
    button.Released.Connect(this, [this, &button] { HandleDateButtonReleased(button); });
    return button;
}

void DailyDateBar::HandleDateButtonReleased(ButtonDate& button) {
    // A press during a slide is dropped, not queued, and the chosen day does not report itself
    // again.
    if (_pointerMoving || &button == _activeDateButton) {
        return;
    }
    // Set before the signal, so that listeners find the new day in `activeDateButton`.
    _activeDateButton = &button;
    MovePointerToX(button.x());
    DateChosen.Emit();
}

void DailyDateBar::MovePointerToX(float newX) {
    _pointerMoving = true;
    _pointerProgress = 0;
    _pointerStartX = _pointer->x();
    _pointerEndX = newX;
}

void DailyDateBar::UpdatePointer() {
    if (_pointerMoving) {
        _pointerProgress += POINTER_SPEED * Core::time;
        _pointerMoving = _pointerProgress < 1;
        // Also runs in the frame that clears the flag, so that the pointer reaches its end. At
        // speed 5 a slide takes 0.2 seconds; a progress of 0.95 plus a frame of 0.02 seconds gives
        // 1.05, which is clamped.
        _pointer->SetX(
            QVMath::Lerp_clamp_ease(_pointerStartX, _pointerEndX, _pointerProgress, EaseMethods::easeMethodOutBack));
    }
}

} // namespace gulpo
