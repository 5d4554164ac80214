/*
 * Drives one property of the parent track, chosen by name. SetupModifier looks the name up once
 * and keeps the matching setter, so PreUpdate compares no strings and only passes on the current
 * value of the curve.
 */
#include "gameplay/gizmos/modifier_float.h"

#include <algorithm>
#include <array>

#include "gameplay/gizmos/path.h"

namespace gulpo {
namespace {

struct PathProperty {
    std::string_view name;
    void (*set)(Path& path, float value);
};

// The lambdas capture nothing, which is what lets them convert to plain function pointers.
constexpr std::array<PathProperty, 6> PATH_PROPERTIES{{
    {"radius", [](Path& path, float value) { path.SetRadius(value); }},
    {"amplitude", [](Path& path, float value) { path.SetAmplitude(value); }},
    {"frequency", [](Path& path, float value) { path.SetFrequency(value); }},
    {"waveOffset", [](Path& path, float value) { path.SetWaveOffset(value); }},
    {"motionOffset", [](Path& path, float value) { path.SetMotionOffset(value); }},
    {"length", [](Path& path, float value) { path.SetLength(value); }},
}};

} // namespace

ModifierFloat::ModifierFloat() : Gizmo(GizmoTypes::ModifierFloat) {
    ListenForPreUpdate(&ModifierFloat::PreUpdate);
}

void ModifierFloat::SetupModifier(std::string_view propName, float minValue, float maxValue, float speed, float offset,
                                  PathMotionTypes motionType) {
    const auto* property = std::ranges::find(PATH_PROPERTIES, propName, &PathProperty::name);
    _setProperty = property != PATH_PROPERTIES.end() ? property->set : nullptr;
    _minValue = minValue;
    _maxValue = maxValue;
    _speed = speed;
    _offset = offset;
    _motionType = motionType;
}

void ModifierFloat::PreUpdate() {
    // The setter outlasts a Reset, but the parent does not, so a pooled modifier drives nothing.
    // One that is used again has to be set up before it joins a track.
    if (parent && _setProperty) {
        _setProperty(*parent, CalcValue(_minValue, _maxValue, _speed, _offset, _motionType));
    }
}

} // namespace gulpo
