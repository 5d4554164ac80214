#pragma once

namespace gulpo {

/// How the view climbs, shakes and comes to rest.
class GameView {
public:
    /// Back to the foot of the track, with the speeds of an endless run.
    void Reset();

    /// Soon reaches that speed, and then goes no faster.
    void SetChallengeSpeed(float speed);

    /// World units per second.
    float SpeedAt(int score) const;

    /// The factor on gameplay time: 1 during a run, easing to 0 after it.
    float speedModifier() const { return _speedModifier; }
    void SetCoasting(bool coasting) { _speedModifierDest = coasting ? 0 : 1; }

    void Shake(float seconds, float amount);

    void Scroll(int score);
    void MoveCamera(float time);

    /// Carries the finger from the screen into the world.
    static void ConvertTouch();

private:
    float _speedStart = 0;
    float _speedEnd = 0;
    float _speedBoost = 0;
    float _speedTurbo = 0;
    float _speedEndAt = 1; // the score at which `_speedEnd` is reached

    float _speedModifier = 1;
    float _speedModifierDest = 1;

    float _shakeTime = 0;
    float _shakeAmount = 0; // points
};

} // namespace gulpo
