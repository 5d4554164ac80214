#pragma once

namespace gulpo {

/// The short swell of a counter whose number has gone up.
///
///     _label->SetScale(_bump.Advance(Core::time));
class Bump {
public:
    /// `swell` is how much the scale grows, and `speed` is in bumps per second.
    Bump(float swell, float speed) : _swell(swell), _speed(speed) {}

    /// One that is under way just goes on.
    void Start();

    /// Returns the scale, which is 1 at rest.
    float Advance(float time);

private:
    float _swell;
    float _speed;
    float _progress = 1;
};

} // namespace gulpo
