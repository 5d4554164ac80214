#pragma once

#include <span>
#include <vector>

#include "platform/math/geometry.h"

namespace gulpo {

/// A measured chain of straight segments. Giving it a new shape reuses its storage.
class Polyline {
public:
    void SetCorners(std::span<const engine::Vec2> corners);

    /// Sample a natural cubic spline through the knots three times a span, at whole coordinates.
    void CalcSpline(std::span<const engine::Vec2> knots);
    void CalcSplineClosed(std::span<const engine::Vec2> knots);

    std::span<const engine::Vec2> points() const { return _points; }
    float length() const { return DistanceToPoint(_lengths.size()); }
    float DistanceToPoint(std::size_t index) const;

    /// A distance beyond the end lies on the extension of the last segment.
    engine::Vec2 PointAt(float distance) const;

    /// The segment at that distance, as the vector from its end back to its start.
    engine::Vec2 BackwardAt(float distance) const;

private:
    struct Place {
        std::size_t segment = 0;
        float distance = 0; // from the segment's start
    };

    Place Locate(float distance) const;
    void SampleSpans(std::span<const engine::Vec2> knots, std::size_t spans);
    void Measure();

    std::vector<engine::Vec2> _points;
    std::vector<float> _lengths;

    // Working space for the spline's equations.
    std::vector<float> _gammas;
    std::vector<engine::Vec2> _tangents;
};

} // namespace gulpo
