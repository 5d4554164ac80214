#pragma once

#include "gameplay/gizmos/gizmo_types.h"
#include "platform/scene/container.h"

namespace gulpo {

class Path;

/// Anything on the playfield that `Core` pools and the game updates: tracks, monsters, modifiers and markers.
class Gizmo : public engine::Container {
public:
    /// The track that carries it; null for root tracks and markers.
    Path* parent = nullptr;

    explicit Gizmo(GizmoTypes gizmoType) : _gizmoType(gizmoType) {}

    GizmoTypes gizmoType() const { return _gizmoType; }

    /// How far ahead of its track's motion it rides, as a fraction of the track.
    float positionOffset() const { return _positionOffset; }
    void SetPositionOffset(float offset) { _positionOffset = offset; }

    /// Turns that are added to a `Phased` rotation.
    float rotationPhaseOffset() const { return _rotationPhaseOffset; }
    void SetRotationPhaseOffset(float turns) { _rotationPhaseOffset = turns; }

    /// Degrees that a `Wiggle` swings to either side.
    float rotationWiggleAngle() const { return _rotationWiggleAngle; }
    void SetRotationWiggleAngle(float degrees) { _rotationWiggleAngle = degrees; }

    /// An obsolete gizmo goes back to its pool at the start of the next game update.
    bool obsolete() const { return _obsolete; }
    virtual void SetObsolete() { _obsolete = true; }

    /// Runs as the gizmo leaves its pool, and again as it returns.
    virtual void Reset();

    /// The offset is in turns and the velocity in turns per pulse; for a `Wiggle`, in pulses and radians per pulse.
    void ResetRotation(GizmoRotationTypes rotationType, float rotationOffset, float rotationVelocity);
    void ResetAnimation(float animationOffset, float animationVelocity);

    /// Turns the gizmo and moves it to its place on its track. The game calls it once a frame.
    virtual void Update();
    virtual void UpdateRotation();

    /// Whether a finger at that world position is bitten. The gizmo may also react to a finger that is not.
    virtual bool CollidesWith(engine::Vec2 /*pos*/) { return false; }

    virtual bool IsAboveScreen() const { return false; }
    virtual bool IsBelowScreen() const { return false; }

    /// Its own rotation plus that of every track above it, in degrees.
    float CalcRotation() const;

    /// Where a motion curve stands at the current pulse.
    static float CalcValue(float minValue, float maxValue, float speed, float offset, PathMotionTypes motionType);

protected:
    float rotationOffset() const { return _rotationOffset; }

    /// The phase and the speed of whatever the kind animates by itself.
    float _animationOffset = 0;
    float _animationVelocity = 0;

private:
    static constexpr float DEFAULT_WIGGLE_ANGLE = 10;

    GizmoTypes _gizmoType;
    GizmoRotationTypes _rotationType = GizmoRotationTypes::Fixed;
    float _rotationOffset = 0;
    float _rotationPhaseOffset = 0;
    float _rotationVelocity = 0;
    float _rotationWiggleAngle = DEFAULT_WIGGLE_ANGLE;
    float _positionOffset = 0;
    bool _obsolete = false;
};

} // namespace gulpo
