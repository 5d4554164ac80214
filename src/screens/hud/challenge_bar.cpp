/*
 * Turns scores into x positions on a bar and moves two sprites by them. XOf does that conversion
 * for both the record marker and the hand, so they agree. Follow moves the hand by one frame and
 * keeps its velocity in _handVelocity between calls, so it has to be called every frame.
 */
#include "screens/hud/challenge_bar.h"

#include <algorithm>

#include "core/math/qv_math.h"
#include "core/text/defines.h"
#include "platform/device/screen.h"
#include "platform/math/smooth_damp.h"
#include "platform/runtime/time.h"
#include "platform/scene/tween.h"

namespace gulpo {
namespace {

using engine::TweenProperty;

constexpr float BAR_Y = 20;
constexpr float HAND_Y = 8;
constexpr float END_MARGIN = 3;
constexpr float FINGERTIP_OFFSET = 4; // left of the hand's centre
constexpr float MARKER_WIDTH = 4;
constexpr float MARKER_TIME = 0.3f;

struct Pace {
    float smoothTime;
    float maxSpeed;
};
constexpr Pace FORWARD{0.1f, 50};
constexpr Pace BACK_TO_START{0.05f, 500};

} // namespace

ChallengeBar::ChallengeBar() {
    const engine::AtlasElement& element = engine::GetElement("Progress_Bar");
    _bar = Add<engine::SliceSprite>(element, engine::Screen::halfWidth(), element.sourceSize.y,
                                    engine::Insets{.right = 20, .left = 20});
    _bar->SetY(BAR_Y);
    _bar->SetColor(Defines::textColor);

    _recordMarker = Add<engine::Sprite>("Blank");
    _recordMarker->SetSize(MARKER_WIDTH, 0);
    _recordMarker->SetY(BAR_Y);
    _recordMarker->SetColor(Defines::textColor);

    _hand = Add<engine::Sprite>("Hand_Small");
    _hand->SetY(HAND_Y);
}

void ChallengeBar::MarkRecord(float record) {
    // Also catches a maxScore of 0 or less, since a positive record is then past it.
    if (record <= 0 || record >= maxScore) {
        engine::Tween(*_recordMarker, TweenProperty::Height, 0, MARKER_TIME);
        return;
    }
    // A marker at full height glides to its new place; a lower one jumps there and then grows.
    if (_recordMarker->height() >= _bar->height()) {
        engine::Tween(*_recordMarker, TweenProperty::X, XOf(record), MARKER_TIME, {.ease = QVMath::EaseInOutSine});
    } else {
        _recordMarker->SetX(XOf(record));
    }
    engine::Tween(*_recordMarker, TweenProperty::Height, _bar->height(), MARKER_TIME);
}

void ChallengeBar::Follow(float score) {
    const float target = XOf(score);
    const Pace& pace = target < _hand->x() ? BACK_TO_START : FORWARD;
    _hand->SetX(engine::SmoothDamp(_hand->x(), target, _handVelocity, pace.smoothTime, pace.maxSpeed,
                                   engine::Time::deltaTime()));
}

float ChallengeBar::XOf(float score) const {
    // With a bar 206 wide the reach is 100, so a score of 25 out of 100 gives -50, and -46 with
    // the fingertip offset.
    const float reach = _bar->width() / 2 - END_MARGIN;
    const float covered = maxScore > 0 ? std::clamp(score / maxScore, 0.0f, 1.0f) : 0;
    return QVMath::Lerp(-reach, reach, covered) + FINGERTIP_OFFSET;
}

} // namespace gulpo
