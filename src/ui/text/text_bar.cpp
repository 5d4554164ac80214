/*
 * Runs a banner through its states: it waits, slides in, rests, slides out and is done. `Update`
 * advances `_progress`, which counts the delay down while waiting and runs from 0 to 1 during a
 * slide. `Enter` changes the state and sets the progress back to 0, so each slide starts at its
 * beginning.
 */
#include "ui/text/text_bar.h"

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "core/text/defines.h"
#include "gameplay/core.h"
#include "platform/device/screen.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

using engine::Screen;

// A slide is over at a progress of 1, so it lasts half a second.
constexpr float SLIDES_PER_SECOND = 2;
constexpr float BACKGROUND_ALPHA = 0.35f;
constexpr float HEIGHT_BEFORE_SHOWING = 0.7f;
constexpr float HEIGHT_AFTER_HIDING = 0.5f;
constexpr float LINE_GAP = 5;
constexpr int MAX_TILT = 5; // degrees

} // namespace

TextBar::TextBar(std::string_view text1, std::string_view text2, std::string_view badgeElement,
                 const engine::Color& backgroundColor, const engine::Color& textColor, float delay)
    : FSpacer(FSpacerType::Vertical), _progress(delay) {
    // Far wider than the playfield, so that its ends stay out of sight when it is tilted.
    _background = AddStatic<engine::SliceSprite>("Bar", 2 * Core::gameWidth, 0.0f, engine::Insets::All(10));
    _background->SetColor(backgroundColor);
    _background->SetAlpha(0);

    AddText(text1, text2, badgeElement, textColor);
    // This is where `UpdateShowing` starts its slide, so the text does not jump when the delay is
    // over.
    _textSpacer->SetX(-Screen::width());

    UpdatePositions();
    SetWidth(_background->width());
    // The background has no height yet, so the bar takes the height of the text, to which the
    // background will grow.
    SetHeight(_textSpacer->height());
    SetRotation(static_cast<float>(QVRandom::Range(-MAX_TILT, MAX_TILT)));
    ListenForUpdate(&TextBar::Update);
}

void TextBar::AddText(std::string_view text1, std::string_view text2, std::string_view badgeElement,
                      const engine::Color& color) {
    _textSpacer = AddStatic<FSpacer>(FSpacerType::Vertical);
    _textSpacer->SetMargins(Defines::GUI_SPACING, Defines::GUI_SPACING, 0, 0);
    _textSpacer->SetSpacing(LINE_GAP);

    const auto row = _textSpacer->Add<FSpacer>(FSpacerType::Horizontal);
    row->SetSpacing(Defines::GUI_SPACING);
    row->SetMarginBottom(Defines::GUI_SPACING);
    if (!badgeElement.empty()) {
        row->Add<engine::Sprite>(badgeElement);
    }
    row->Add<QVLabel>(Defines::font, text1, Defines::textFontSize)->SetColor(color);
    row->UpdatePositions();

    if (!text2.empty()) {
        _textSpacer->Add<QVLabel>(Defines::font, text2, Defines::textFontSizeBig)->SetColor(color);
    }
    _textSpacer->UpdatePositions();
}

void TextBar::Hide() {
    // A bar that has not appeared yet has nothing to slide out, so it skips the delay and the next
    // update removes it.
    if (_state == TextBarStates::Waiting || _state == TextBarStates::Done) {
        Enter(TextBarStates::Done);
        return;
    }
    // Kept aside because `UpdateHiding` overwrites both values in each update and needs a fixed
    // start to interpolate from.
    _heightWhenHidden = _background->height();
    _textXWhenHidden = _textSpacer->x();
    Enter(TextBarStates::Hiding);
}

void TextBar::Enter(TextBarStates state) {
    _state = state;
    _progress = 0;
}

void TextBar::Update() {
    switch (_state) {
    case TextBarStates::Waiting:
        _progress -= Core::time;
        if (_progress <= 0) {
            Enter(TextBarStates::Showing);
        }
        break;
    case TextBarStates::Showing:
        UpdateShowing();
        break;
    case TextBarStates::Idle:
        break;
    case TextBarStates::Hiding:
        UpdateHiding();
        break;
    case TextBarStates::Done:
        // The removal waits for an update, so `Hide` never takes the bar away from under its
        // caller. It may release the last reference to the bar, so nothing after it should touch a
        // member.
        RemoveFromContainer();
        break;
    }
}

void TextBar::UpdateShowing() {
    _progress += SLIDES_PER_SECOND * Core::time;
    // This easing overshoots before it settles, so the text runs a little past its place and comes
    // back. The alpha follows the plain progress instead.
    const float eased = QVMath::EaseOutBack(_progress);
    _background->SetHeight(QVMath::Lerp(HEIGHT_BEFORE_SHOWING, _textSpacer->height(), eased));
    _background->SetAlpha(QVMath::Lerp(0, BACKGROUND_ALPHA, _progress));
    _textSpacer->SetX(QVMath::Lerp(-Screen::width(), 0, eased));
    if (_progress >= 1) {
        Enter(TextBarStates::Idle);
    }
}

void TextBar::UpdateHiding() {
    _progress += SLIDES_PER_SECOND * Core::time;
    // This easing first pulls back, so the text moves slightly to the left before it leaves to the
    // right.
    const float eased = QVMath::EaseInBack(_progress);
    _background->SetHeight(QVMath::Lerp(_heightWhenHidden, HEIGHT_AFTER_HIDING, eased));
    _background->SetAlpha(QVMath::Lerp(BACKGROUND_ALPHA, 0, _progress));
    _textSpacer->SetX(QVMath::Lerp(_textXWhenHidden, Screen::width(), eased));
    if (_progress >= 1) {
        Enter(TextBarStates::Done);
    }
}

} // namespace gulpo
