/*
 * Each Show picks a text by game mode and passes it to SetText, which replaces the label and
 * refits the whole line to the maximum width, and then the label fades in. Hide hands the label to
 * a fade that removes it at the end. Pulse is connected to updates from construction on, but acts
 * only while the line announces a broken record.
 */
#include "screens/hud/record_line.h"

#include <algorithm>
#include <cmath>

#include "contraptions/challenges/challenge_info.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/core.h"
#include "platform/scene/tween.h"
#include "platform/storage/number_format.h"
#include "ui/layout/effects.h"
#include "ui/text/qv_label.h"

namespace gulpo {
namespace {

using engine::TweenProperty;

constexpr float FADE_TIME = 0.3f;
constexpr float PULSE_SPEED = 5; // radians per second
constexpr float PULSE_SWELL = 0.025f;

/// The text key of the greatest record that the last normal run has broken; empty for none. A first score breaks none.
std::string_view BrokenRecord() {
    const Stats& stats = Stats::instance();
    // The previous records are compared, since the current ones may already include this run. The
    // strict test means that equalling a record does not break it.
    const auto beats = [&stats](int record) { return record > 0 && stats.scoreLast > record; };
    if (beats(stats.scoreRecordPrevious)) {
        return "NEW_RECORD";
    }
    if (beats(stats.scoreDailyRecordPrevious)) {
        return "DAILY_RECORD";
    }
    return beats(stats.scoreSessionRecordPrevious) ? "SESSION_RECORD" : "";
}

} // namespace

RecordLine::RecordLine(float maxWidth) : FSpacer(FSpacerType::Horizontal), _maxWidth(maxWidth) {
    SetText(""); // the board is laid out once, with room for this
    ListenForUpdate(&RecordLine::Pulse);
}

void RecordLine::Show(GameModes mode, float delay) {
    _colorshiftRecordLabel = false;
    switch (mode) {
    case GameModes::Normal:
        SetRecordLabelNormal();
        break;
    case GameModes::Daily:
        SetRecordLabelDaily();
        break;
    case GameModes::Challenge:
        SetRecordLabelChallenge();
        break;
    }
    // The label starts transparent so that nothing shows while the tween waits out its delay.
    _recordLabel->SetAlpha(0);
    engine::Tween(*_recordLabel, TweenProperty::Alpha, 1, FADE_TIME, {.delay = delay});
}

void RecordLine::Hide() {
    // This must be cleared before the pointer is dropped, because Pulse uses the label unchecked
    // whenever the flag is set.
    _colorshiftRecordLabel = false;
    if (_recordLabel) {
        _recordLabel->SetAlpha(1);
        engine::Tween(*_recordLabel, TweenProperty::Alpha, 0, FADE_TIME, {.removeWhenDone = true});
        _recordLabel = nullptr;
    }
}

void RecordLine::SetRecordLabelNormal() {
    if (const std::string_view record = BrokenRecord(); !record.empty()) {
        SetText(FormatText(Text(record)));
        _colorshiftRecordLabel = true;
    } else {
        SetText(Text("BEST_SCORE", engine::FormatGrouped(Stats::instance().scoreRecord)));
    }
}

void RecordLine::SetRecordLabelDaily() {
    SetText(Text("CHALLENGE_RESULT"));
}

void RecordLine::SetRecordLabelChallenge() {
    SetText(Text(Core::activeChallenge->isCleared() ? "CHALLENGE_CLEARED" : "CHALLENGE_TRY_AGAIN"));
}

void RecordLine::SetText(std::string_view text) {
    RemoveAllChildren();
    _recordLabel = Add<QVLabel>(Defines::font, text, Defines::textFontSize);
    _recordLabel->SetColor(Defines::textColor);
    FitRecordLabel();
}

void RecordLine::FitRecordLabel() {
    // The scale left by an earlier fit or by Pulse has to go first, or the new text would be
    // measured at the wrong size.
    SetScale(1);
    UpdatePositions();
    Effects::ScaleToFitWidth(*this, _maxWidth);
    _recordLabelScale = scale();
}

void RecordLine::Pulse() {
    if (!_colorshiftRecordLabel) {
        return;
    }
    _colorShiftProgress += PULSE_SPEED * Core::time;
    const float wave = std::sin(_colorShiftProgress);
    // Only the upper half of the wave tints the text, while the scale follows all of it, from
    // 0.975 to 1.025 times the fitted scale. One cycle takes 2π / 5, about 1.26 seconds.
    _recordLabel->SetColor(glm::mix(Defines::textColor, Defines::TEXT_GAME_OVER_HIGHLIGHT_COLOR, std::max(wave, 0.0f)));
    SetScale(_recordLabelScale * (1 + PULSE_SWELL * wave));
}

} // namespace gulpo
