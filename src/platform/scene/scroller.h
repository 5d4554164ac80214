#pragma once

namespace engine {

/// A position on one axis that a finger drags. It coasts on after a flick and springs back inside its bounds.
/// The position falls as the finger's coordinate rises, so content is placed at minus the position.
class Scroller {
public:
    Scroller(float pos, float minBound, float maxBound) : _pos(pos), _minBound(minBound), _maxBound(maxBound) {}

    float pos() const { return _pos; }

    /// Leaves any coasting as it is.
    void SetPos(float pos) { _pos = pos; }

    float minBound() const { return _minBound; }
    float maxBound() const { return _maxBound; }
    bool isDragging() const { return _dragging; }

    /// Updating or ending a drag that is not running does nothing.
    void BeginDrag(float touchPos);
    void UpdateDrag(float touchPos);
    void EndDrag(float touchPos);

    /// Advances by the last frame's time; the owner calls it every frame.
    void Update();

private:
    float ClampToBounds(float pos) const;
    void MeasureSpeed(float deltaTime);

    float _pos;
    float _minBound;
    float _maxBound;
    float _speed = 0;
    bool _dragging = false;
    float _grip = 0;        // position plus finger coordinate, which a drag keeps constant
    float _measuredPos = 0; // the position when the speed was last measured
};

} // namespace engine
