#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gameplay/gizmos/gizmo.h"
#include "gameplay/gizmos/polyline.h"

namespace gulpo {

enum class PathTypes { Line, Circle, Wave, Polygon };

/// A track, and the gizmos that ride on it. They share its motion, each at its own `positionOffset`. An offset is a
/// fraction of the track, from 0 to 1.
class Path final : public Gizmo {
public:
    // A following track's steering, in offsets and seconds, which the search for a challenge's route foresees as well.
    static constexpr float FOLLOW_LOOK_AHEAD = 0.05f;
    static constexpr float FOLLOW_ACCELERATION = 5;
    static constexpr float FOLLOW_TOP_SPEED = 0.55f;
    static constexpr float FOLLOW_TOP_SPEED_ON_CIRCLE = 0.35f;

    /// Whether faint dots show its course.
    bool showDots = true;

    /// Free for a layout's use.
    float height = 0;

    Path();

    /// Keeps the shape, until one of the operations below gives it another.
    void Reset() override;

    /// Lines and waves run along the x axis, centred on the path's position.
    void ResetLine(float posX, float posY, float length);
    void ResetCircle(float posX, float posY, float radius);

    /// `frequency` is in cycles over the length, and `waveOffset` in radians.
    void ResetWave(float posX, float posY, float length, float amplitude, float frequency, float waveOffset);

    /// Straight from point to point, or along a spline through them. Only a spline can be closed.
    void ResetPolygon(float posX, float posY, std::span<const engine::Vec2> points, bool smooth);
    void ResetPolygon(float posX, float posY, std::span<const float> xs, std::span<const float> ys, bool smooth,
                      bool closed);

    void ResetMotion(PathMotionTypes motionType, float motionOffset, float motionVelocity);

    PathTypes pathType() const { return _pathType; }
    PathMotionTypes motionType() const { return _motionType; }
    float motionVelocity() const { return _motionVelocity; }

    /// What a polygon's riders follow: its control points, or the samples of its spline.
    std::span<const engine::Vec2> points() const { return _polyline.points(); }

    /// A `ModifierFloat` can drive these. They move the riders, and leave the number of dots as it is.
    float radius() const { return _radius; }
    float amplitude() const { return _amplitude; }
    float frequency() const { return _frequency; } // radians over the length
    float waveOffset() const { return _waveOffset; }
    float motionOffset() const { return _motionOffset; }
    float length() const { return _length; }
    void SetRadius(float radius) { _radius = radius; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }
    void SetFrequency(float frequency) { _frequency = frequency; }
    void SetWaveOffset(float waveOffset) { _waveOffset = waveOffset; }
    void SetMotionOffset(float motionOffset) { _motionOffset = motionOffset; }
    void SetLength(float length) { _length = length; }

    /// The polygon takes its new shape at the next update.
    void MovePoint(int idx, engine::Vec2 pos);

    void AddGizmo(Gizmo& gizmo);
    void RemoveGizmo(Gizmo& gizmo);

    /// Also marks everything that rides on it.
    void SetObsolete() override;
    void Update() override;

    /// Where a rider belongs now. Under `Follow`, every call also steers one step toward the finger.
    float CalcOffset(const Gizmo& gizmo);
    engine::Vec2 CalcPosition(const Gizmo& gizmo) { return CalcPosition(CalcOffset(gizmo)); }

    /// The local point at an offset, and the rotation of a rider that turns with the track there.
    engine::Vec2 CalcPosition(float offset) const;
    float CalcAngle(float offset) const;

    float GetOffsetOfPoint(int pointIdx) const;

    /// The offset at which the first segment of a polygon starts that the move from `oldPos` to `pos`, in world
    /// coordinates, crosses or ends within `radius` of.
    std::optional<float> CollidesWithPathOnOffset(engine::Vec2 pos, engine::Vec2 oldPos, float radius) const;

    /// Aids for whoever drafts a layout; neither has any effect.
    void AddDebug() {}
    static std::span<float> GetArray(std::span<float> elements) { return elements; }

private:
    void TakeShape(PathTypes pathType, engine::Vec2 position);
    void CalcLength();
    float CalcMotion() const;
    void SteerTowardFinger();
    void PositionDots() const;

    PathTypes _pathType = PathTypes::Line;
    float _length = 0;
    float _radius = 0;
    float _amplitude = 0;
    float _frequency = 0;
    float _waveOffset = 0;

    std::vector<engine::Vec2> _controlPoints;
    Polyline _polyline;
    bool _smooth = false;
    bool _closed = false;
    bool _pointsAreDirty = false;

    PathMotionTypes _motionType = PathMotionTypes::Loop;
    float _motionOffset = 0;
    float _motionVelocity = 0;

    int _nrOfDots = 0;
    bool _placed = false; // it has been updated since its reset
    std::vector<Gizmo*> _gizmos;
};

} // namespace gulpo
