#pragma once

#include <string_view>

#include "gameplay/gizmos/gizmo.h"

namespace gulpo {

/// An invisible rider that sweeps a property of its track along a motion curve.
class ModifierFloat final : public Gizmo {
public:
    ModifierFloat();

    /// `propName` is "radius", "amplitude", "frequency", "waveOffset", "motionOffset" or "length". Any other name
    /// drives nothing.
    void SetupModifier(std::string_view propName, float minValue, float maxValue, float speed, float offset,
                       PathMotionTypes motionType);

private:
    void PreUpdate();

    void (*_setProperty)(Path& path, float value) = nullptr;
    float _minValue = 0;
    float _maxValue = 0;
    float _speed = 0;
    float _offset = 0;
    PathMotionTypes _motionType = PathMotionTypes::None;
};

} // namespace gulpo
