/*
 * Gives a track its shape, moves its riders and dots along it, and tests the finger against it.
 * One of the shape calls goes through TakeShape, which settles the length and the number of dots,
 * and ResetMotion sets how the riders travel. Places on a track are fractions of its length:
 * CalcOffset finds the fraction of a rider, and CalcPosition turns a fraction into a point in the
 * track's own coordinates. Moved control points take effect in the next Update, which rebuilds the
 * curve before it lays out the dots.
 */
#include "gameplay/gizmos/path.h"

#include <algorithm>
#include <cmath>

#include "gameplay/core.h"
#include "gameplay/gizmos/dots.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "platform/runtime/log.h"

namespace gulpo {
namespace {

constexpr float DOTS_SPACING = 40;

/// Room for the riders of the most crowded track, so that building a layout does not allocate.
constexpr std::size_t RIDER_CAPACITY = 24;

} // namespace

Path::Path() : Gizmo(GizmoTypes::Path) {
    _gizmos.reserve(RIDER_CAPACITY);
    ReserveChildren(RIDER_CAPACITY);
}

// The shape of the last use stays in place, so a shape call has to follow before the track is used
// again.
void Path::Reset() {
    Gizmo::Reset();
    _gizmos.clear();
    _pointsAreDirty = false;
    _placed = false;
    showDots = true;
    height = 0;
    ResetMotion(PathMotionTypes::Loop, 0, 0);
}

void Path::ResetLine(float posX, float posY, float length) {
    _length = length;
    TakeShape(PathTypes::Line, {posX, posY});
}

void Path::ResetCircle(float posX, float posY, float radius) {
    _radius = radius;
    TakeShape(PathTypes::Circle, {posX, posY});
}

void Path::ResetWave(float posX, float posY, float length, float amplitude, float frequency, float waveOffset) {
    _length = length;
    _amplitude = amplitude;
    // The caller counts waves per track: 2 becomes 4 pi, which takes the sine through two periods
    // as the offset goes from 0 to 1.
    _frequency = frequency * QVMath::TWO_PI;
    _waveOffset = waveOffset;
    TakeShape(PathTypes::Wave, {posX, posY});
}

void Path::ResetPolygon(float posX, float posY, std::span<const engine::Vec2> points, bool smooth) {
    _controlPoints.assign(points.begin(), points.end());
    _smooth = smooth;
    _closed = false;
    TakeShape(PathTypes::Polygon, {posX, posY});
}

void Path::ResetPolygon(float posX, float posY, std::span<const float> xs, std::span<const float> ys, bool smooth,
                        bool closed) {
    _controlPoints.clear();
    // The shorter list decides the number of points, and what the longer one has beyond that is
    // dropped.
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) {
        _controlPoints.emplace_back(xs[i], ys[i]);
    }
    _smooth = smooth;
    _closed = closed;
    TakeShape(PathTypes::Polygon, {posX, posY});
}

void Path::TakeShape(PathTypes pathType, engine::Vec2 position) {
    _pathType = pathType;
    SetPosition(position);
    CalcLength();
    // The length has to be known by now. A track of 500 gets 12 dots; when a moved point later
    // changes the length, the count stays and the gaps stretch.
    _nrOfDots = static_cast<int>(_length / DOTS_SPACING);
}

// Lines and waves keep the length they were given. For a wave that is its extent along x, not the
// length of the curve.
void Path::CalcLength() {
    if (_pathType == PathTypes::Circle) {
        _length = _radius * QVMath::TWO_PI;
    } else if (_pathType == PathTypes::Polygon) {
        if (!_smooth) {
            _polyline.SetCorners(_controlPoints);
        } else if (_closed) {
            _polyline.CalcSplineClosed(_controlPoints);
        } else {
            _polyline.CalcSpline(_controlPoints);
        }
        _length = _polyline.length();
    }
}

void Path::ResetMotion(PathMotionTypes motionType, float motionOffset, float motionVelocity) {
    _motionType = motionType;
    _motionOffset = motionOffset;
    _motionVelocity = motionVelocity;
}

void Path::MovePoint(int idx, engine::Vec2 pos) {
    _controlPoints.at(idx) = pos;
    // Only marked here, so that moving several points in a frame costs one rebuild in Update. An
    // index out of range throws in at().
    _pointsAreDirty = true;
}

void Path::AddGizmo(Gizmo& gizmo) {
    // A rider is in two lists, this one and the children of the container. RemoveGizmo has to undo
    // both.
    _gizmos.push_back(&gizmo);
    gizmo.parent = this;
    AddChild(gizmo);
}

void Path::RemoveGizmo(Gizmo& gizmo) {
    gizmo.parent = nullptr;
    RemoveChild(gizmo);
    std::erase(_gizmos, &gizmo);
}

void Path::SetObsolete() {
    Gizmo::SetObsolete();
    // A rider that is itself a track passes this on to its own riders. The loop walks the live
    // list, so no override of SetObsolete may remove a rider from it.
    for (Gizmo* gizmo : _gizmos) {
        gizmo->SetObsolete();
    }
}

void Path::Update() {
    Gizmo::Update();
    if (_pointsAreDirty) {
        CalcLength();
        _pointsAreDirty = false;
    }

    // During its first update the tracks that carry it have not taken their places yet.
    if (_placed && showDots && !obsolete() && isOnStage()) {
        PositionDots();
    }
    _placed = true;
}

void Path::PositionDots() const {
    // A track shorter than DOTS_SPACING still shows one dot, and the division below stays defined.
    const int count = std::max(1, _nrOfDots);
    const float motion = CalcMotion();
    const engine::Matrix toStage = stageMatrix();
    Dots& dots = Dots::instance();
    for (int i = 0; i < count; ++i) {
        // With 4 dots and the motion at 0.9, the dots stand at 0.9, 0.15, 0.4 and 0.65.
        const float offset = WrapUnit(motion + static_cast<float>(i) / static_cast<float>(count));
        dots.PositionDot(engine::TransformPoint(toStage, CalcPosition(offset)));
    }
}

float Path::CalcMotion() const {
    return CalcValue(0, 1, _motionVelocity, _motionOffset, _motionType);
}

float Path::CalcOffset(const Gizmo& gizmo) {
    if (_motionType == PathMotionTypes::Follow) {
        // On a `Follow` track this is more than a query: each call moves the track's motion on by
        // one step.
        SteerTowardFinger();
        return WrapUnit(_motionOffset + gizmo.positionOffset());
    }
    return WrapUnit(CalcMotion() + gizmo.positionOffset());
}

void Path::SteerTowardFinger() {
    const engine::Vec2 finger = StageToLocal(Core::touchPos);
    // Compares a point slightly ahead of the motion with one slightly behind it, and speeds up
    // toward the nearer. The velocity carries over between calls, so a change of direction first
    // has to brake; a tie pushes backward.
    const engine::Vec2 fromAhead = finger - CalcPosition(_motionOffset + FOLLOW_LOOK_AHEAD);
    const engine::Vec2 fromBehind = finger - CalcPosition(_motionOffset - FOLLOW_LOOK_AHEAD);

    // On a wave only x counts, or the riders would be caught on whichever crest is nearest.
    const bool aheadIsNearer = _pathType == PathTypes::Wave ? std::abs(fromAhead.x) < std::abs(fromBehind.x)
                                                            : SquaredLength(fromAhead) < SquaredLength(fromBehind);
    const float topSpeed = _pathType == PathTypes::Circle ? FOLLOW_TOP_SPEED_ON_CIRCLE : FOLLOW_TOP_SPEED;
    const float push = FOLLOW_ACCELERATION * Core::monsterTime;
    _motionVelocity =
        aheadIsNearer ? std::min(_motionVelocity + push, topSpeed) : std::max(_motionVelocity - push, -topSpeed);
    _motionOffset += Core::monsterTime * _motionVelocity;
}

engine::Vec2 Path::CalcPosition(float offset) const {
    // Lines and waves are centred on the track's origin: with a length of 400, offset 0 is at
    // -200, 0.25 at -100 and 1 at 200.
    const float along = QVMath::Lerp(-_length / 2, _length / 2, offset);
    switch (_pathType) {
    case PathTypes::Line:
        return {along, 0};
    case PathTypes::Circle:
        return {std::cos(offset * QVMath::TWO_PI) * _radius, std::sin(offset * QVMath::TWO_PI) * _radius};
    case PathTypes::Wave:
        return {along, _amplitude * std::sin(_frequency * offset + _waveOffset)};
    case PathTypes::Polygon:
        // Measured by distance along the curve, so control points that are unevenly spaced do not
        // change the pace of a rider.
        return _polyline.PointAt(_length * offset);
    }
    return position();
}

float Path::CalcAngle(float offset) const {
    switch (_pathType) {
    case PathTypes::Line:
        return rotationOffset() * DEGREES_PER_TURN;
    case PathTypes::Circle:
        return offset * -DEGREES_PER_TURN;
    case PathTypes::Wave:
        engine::LogWarning("WARNING: CalcAngle for PathTypes.Wave is not suported");
        break;
    case PathTypes::Polygon:
        // The quarter turn sets the rider across the track: where backward is along positive x,
        // the result is -90.
        return AngleOf(_polyline.BackwardAt(_length * offset)) - 90;
    }
    return 0;
}

float Path::GetOffsetOfPoint(int pointIdx) const {
    // Meant for polygons, as no other shape fills `_polyline`. The length must not be zero.
    return _polyline.DistanceToPoint(pointIdx) / _length;
}

// Looks for the first segment that the finger crossed since its old position, or that lies within
// the radius of its new one. The result is the offset at which that segment starts, not the point
// of contact. Fewer than two corners give no hit.
std::optional<float> Path::CollidesWithPathOnOffset(engine::Vec2 pos, engine::Vec2 oldPos, float radius) const {
    const engine::Vec2 to = StageToLocal(pos);
    const engine::Vec2 from = StageToLocal(oldPos);
    const std::span<const engine::Vec2> corners = points();

    // A finger at rest crosses nothing, although it is collinear with every segment whose line runs through it.
    const bool moved = from != to;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // The crossing test catches a fast finger that was on one side in the last frame and is
        // beyond the radius on the other side now.
        if ((moved && QVMath::LinesIntersect(corners[i], corners[i + 1], to, from)) ||
            QVMath::LineAndCircleIntersect(corners[i], corners[i + 1], to, radius)) {
            return GetOffsetOfPoint(static_cast<int>(i));
        }
    }
    return std::nullopt;
}

} // namespace gulpo
