#pragma once

namespace engine {
class Node;
}

namespace gulpo {

/// The wobble of something that wants to be tapped: it rests for some beats and then swings twice, at three beats a
/// second.
///
///     _button->SetRotation(_wobble.Advance(Core::time));
class AttentionWobble {
public:
    AttentionWobble() = default;

    /// `amplitude` is in degrees. The last two beats of every `beatsPerCycle` are the swings.
    explicit AttentionWobble(float amplitude, int beatsPerCycle = 6)
        : _amplitude(amplitude), _beatsPerCycle(beatsPerCycle) {}

    /// Returns the new `rotation`.
    float Advance(float time);
    void Restart() { _beats = 0; }

    float rotation() const;
    bool isResting() const;

    /// How many beats have passed in all.
    float beats() const { return _beats; }

private:
    float _amplitude = 4;
    int _beatsPerCycle = 6;
    float _beats = 0;
};

/// Poses a node that jumps for joy: as `progress` runs from 0 to 1 it rocks twice, and swells to `peakScale` and back.
/// From 1 on it is at rest.
void PoseCelebration(engine::Node& node, float progress, float restScale, float peakScale);

} // namespace gulpo
