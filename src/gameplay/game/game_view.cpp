/*
 * Moves the view up the track during a run, and keeps the camera and the finger in step with it.
 * Reset sets the speeds first, and SetChallengeSpeed may then override them, so it has to come
 * second. Scroll turns the score into a speed and moves Core::offset by it. MoveCamera and
 * ConvertTouch both work from that offset, so they agree on where the world is only while it stays
 * the same between them.
 */
#include "gameplay/game/game_view.h"

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"
#include "platform/scene/scene.h"

namespace gulpo {
namespace {

// The scores at which the speed starts to rise again, and over how many points it does.
constexpr float BOOST_FROM = 1000;
constexpr float TURBO_FROM = 2000;
constexpr float RAMP_LENGTH = 1000;

float Ramp(float from, float to, float progress) {
    return QVMath::Lerp(from, to, glm::clamp(progress, 0.0f, 1.0f));
}

} // namespace

void GameView::Reset() {
    Core::offset = {};
    Core::UpdateVisibleBand();

    // A short screen gives less warning of what is coming.
    Core::speedModifier = Ramp(0.77f, 0.85f, static_cast<float>(Core::cellsHigh - 14) / 4);
    // With 16 cells on screen the modifier is 0.81, so a run starts at 121.5 and its first ramp
    // ends at 283.5.
    _speedStart = 150 * Core::speedModifier;
    _speedEnd = 350 * Core::speedModifier;
    _speedBoost = 450 * Core::speedModifier;
    _speedTurbo = 500 * Core::speedModifier;
    _speedEndAt = 150;

    _speedModifier = 1;
    _speedModifierDest = 1;
}

void GameView::SetChallengeSpeed(float speed) {
    // Three equal speeds leave the ramps after BOOST_FROM flat. Reset restores them, so this has
    // to be called again after it.
    _speedEnd = _speedBoost = _speedTurbo = speed * Core::speedModifier;
    _speedEndAt = 20;
}

float GameView::SpeedAt(int score) const {
    const auto points = static_cast<float>(score);
    if (points < BOOST_FROM) {
        return Ramp(_speedStart, _speedEnd, points / _speedEndAt);
    }
    if (points < TURBO_FROM) {
        // At a score of 1500 this is halfway, the mean of `_speedEnd` and `_speedBoost`.
        return Ramp(_speedEnd, _speedBoost, (points - BOOST_FROM) / RAMP_LENGTH);
    }
    return Ramp(_speedBoost, _speedTurbo, (points - TURBO_FROM) / RAMP_LENGTH);
}

void GameView::Scroll(int score) {
    _speedModifier = QVMath::Merge(_speedModifier, _speedModifierDest, Core::monsterTime);
    // The offset falls as the view climbs, so heights reached are negative offsets.
    Core::offset.y -= Core::gameScale * Core::gameScale * _speedModifier * SpeedAt(score) * Core::monsterTime;
}

void GameView::Shake(float seconds, float amount) {
    _shakeTime = seconds;
    _shakeAmount = amount;
}

void GameView::MoveCamera(float time) {
    engine::Vec2 shake;
    if (_shakeTime > 0) {
        _shakeTime -= time;
        shake.x = QVRandom::Range(-_shakeAmount, _shakeAmount);
        shake.y = QVRandom::Range(-_shakeAmount, _shakeAmount);
    }
    // The shake is added after the scaling, so its size on screen does not depend on the game
    // scale.
    engine::Scene::instance().camera().position = shake - Core::offset * Core::gameScaleInv;
}

void GameView::ConvertTouch() {
    if (Core::touched) {
        // The old position is kept first, so that a move between two frames can be tested as a
        // line.
        Core::touchPosOld = Core::touchPos;
        Core::touchPos = (Core::touchPosScreen - Core::offset * Core::gameScaleInv) * Core::gameScaleInv;
    }
}

} // namespace gulpo
