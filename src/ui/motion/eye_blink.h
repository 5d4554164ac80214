#pragma once

namespace gulpo {

/// The timing of eyes that blink every few seconds.
///
///     _blink.Advance(Core::time);
///     _eyes->SetScaleY(_blink.openness());
class EyeBlink {
public:
    explicit EyeBlink(float firstBlinkTime = 0) : _nextBlinkTime(firstBlinkTime) {}

    /// True in the step in which a blink starts.
    bool Advance(float time);

    /// Seconds until the next blink. One that is under way goes on, and then picks its own pause.
    void SetNextBlinkTime(float seconds) { _nextBlinkTime = seconds; }

    /// Opens the eyes at once, and keeps them open for that long.
    void Interrupt(float nextBlinkTime);

    bool isBlinking() const { return _blinking; }

    /// 1 is wide open and 0 is shut.
    float openness() const;

private:
    float _nextBlinkTime;
    float _progress = 0;
    bool _blinking = false;
};

} // namespace gulpo
