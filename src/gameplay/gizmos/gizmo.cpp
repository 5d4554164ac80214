/*
 * Works out how a playfield object is turned and where it stands in the current frame. Update sets
 * the rotation and then asks the parent track for the position; without a parent the object stays
 * where it was put. Rotations and motion curves are computed afresh from the shared pulses in Core
 * rather than summed up, so objects with equal settings stay in step.
 */
#include "gameplay/gizmos/gizmo.h"

#include <algorithm>
#include <cmath>

#include "gameplay/core.h"
#include "gameplay/gizmos/gizmo_math.h"
#include "gameplay/gizmos/path.h"

namespace gulpo {
namespace {

/// A sweep stops just short of 1, which would wrap to 0.
constexpr float TOP_OF_SWEEP = 0.999f;

// A phase of 0.25 is the middle of the curve, and from 0.5 to 1 the value rests at 0.
float Beat(float phase) {
    const float withinBeat = WrapUnit(phase);
    return withinBeat < 0.5f ? QVMath::C_curve(2 * withinBeat) : 0;
}

float ThereAndBack(float phase, float (*ease)(float)) {
    // A round takes two units of phase: 0.5 eases upward, 1 is the top and 1.5 is on the way back.
    // The floor brings a negative phase into the round too, so -0.5 becomes 1.5.
    const float withinRound = phase - 2 * std::floor(phase / 2);
    return std::clamp(ease(1 - std::abs(std::min(withinRound, 2.0f) - 1)), 0.0f, TOP_OF_SWEEP);
}

float MotionCurve(float speed, float offset, PathMotionTypes motionType) {
    const float phase = Core::pulse_normal * speed + offset;
    switch (motionType) {
    case PathMotionTypes::None:
    case PathMotionTypes::Follow:
        // Neither kind depends on the pulse. The offset of a `Follow` track is moved by
        // Path::SteerTowardFinger instead.
        return offset;
    case PathMotionTypes::Loop:
        return phase;
    case PathMotionTypes::Phased:
        return Core::pulse_phased * speed + offset;
    case PathMotionTypes::Beat:
        return Beat(phase);
    case PathMotionTypes::PingPong:
        return ThereAndBack(phase, QVMath::EaseInOutSine);
    case PathMotionTypes::ZigZag:
        return ThereAndBack(phase, QVMath::EaseInOutQuint);
    }
    return 0;
}

} // namespace

void Gizmo::Reset() {
    // This only forgets the track. Leaving its list of riders is the work of Path::RemoveGizmo.
    parent = nullptr;
    _positionOffset = 0;
    _obsolete = false;
    _rotationPhaseOffset = 0;
    _rotationWiggleAngle = DEFAULT_WIGGLE_ANGLE;
    ResetRotation(GizmoRotationTypes::Fixed, 0, 0);
    ResetAnimation(0, 0);
    SetRotation(0);
}

void Gizmo::ResetRotation(GizmoRotationTypes rotationType, float rotationOffset, float rotationVelocity) {
    _rotationType = rotationType;
    _rotationOffset = rotationOffset;
    _rotationVelocity = rotationVelocity;
}

void Gizmo::ResetAnimation(float animationOffset, float animationVelocity) {
    _animationOffset = animationOffset;
    _animationVelocity = animationVelocity;
}

void Gizmo::Update() {
    UpdateRotation();
    if (parent) {
        SetPosition(parent->CalcPosition(*this));
    }
}

void Gizmo::UpdateRotation() {
    const float offset = _rotationOffset * DEGREES_PER_TURN;
    switch (_rotationType) {
    case GizmoRotationTypes::Fixed:
        SetRotation(offset);
        break;
    case GizmoRotationTypes::Normal:
        SetRotation(Core::pulse_normal * DEGREES_PER_TURN * _rotationVelocity + offset);
        break;
    case GizmoRotationTypes::Leveled:
        // If the tracks add up to 30 degrees and the offset is a quarter turn, the gizmo turns by
        // 60 and stands at 90 on screen.
        SetRotation(offset - (parent ? parent->CalcRotation() : 0));
        break;
    case GizmoRotationTypes::Phased:
        SetRotation(Core::pulse_phased * DEGREES_PER_TURN * _rotationVelocity + offset +
                    _rotationPhaseOffset * DEGREES_PER_TURN);
        break;
    case GizmoRotationTypes::Path:
        if (parent) {
            SetRotation(parent->CalcAngle(_positionOffset) + offset);
        }
        break;
    case GizmoRotationTypes::Wiggle:
        SetRotation(_rotationWiggleAngle * std::sin((Core::pulse_normal + _rotationOffset) * _rotationVelocity));
        break;
    }
}

float Gizmo::CalcRotation() const {
    return rotation() + (parent ? parent->CalcRotation() : 0);
}

float Gizmo::CalcValue(float minValue, float maxValue, float speed, float offset, PathMotionTypes motionType) {
    // The wrap comes last: a loop at phase 2.25 over the range 10 to 20 gives 12.5, and at phase 3
    // it is back at 10.
    return QVMath::Lerp(minValue, maxValue, WrapUnit(MotionCurve(speed, offset, motionType)));
}

} // namespace gulpo
