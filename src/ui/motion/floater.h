#pragma once

#include "platform/text/label.h"

namespace gulpo {

enum class FloaterStates { Appearing, Floating, Disappearing, Done };

/// A "+1" that pops up, drifts upward and shrinks away. The owner updates it until it is done.
class Floater final : public engine::Label {
public:
    float baseScale = 0;
    float lifeTime = 0; // seconds of floating

    /// For the owner's use; the text does not show it.
    unsigned multiplier = 1;

    engine::Color color1 = engine::ColorFromHex(0xD92E3B);
    engine::Color color2 = engine::ColorFromHex(0xFF7A03);

    Floater();

    /// Starts again, with the usual scale and life time.
    void Reset();

    /// Skips what is left of the floating.
    void Kill();

    void Update(float time);

    FloaterStates state() const { return _state; }
    float progress() const { return _progress; }

private:
    void Enter(FloaterStates state);

    FloaterStates _state = FloaterStates::Appearing;
    float _progress = 0;
};

} // namespace gulpo
