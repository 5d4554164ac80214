/*
 * Turns a list of points into a chain of straight segments with measured lengths, and finds what
 * lies at a given distance along it. Corners are taken as they are, while a spline first solves
 * for a tangent at each knot and then samples a cubic between neighbouring knots. Every new shape
 * is measured at once, so there is one length fewer than there are points, and the queries rely on
 * that to index the end of a segment.
 */
#include "gameplay/gizmos/polyline.h"

#include <algorithm>
#include <numeric>

namespace gulpo {
namespace {

constexpr int SAMPLES_PER_SPAN = 3;

/// Each sweep over a closed spline's equations at least halves the error of its tangents.
constexpr int RELAXATION_SWEEPS = 24;

} // namespace

void Polyline::SetCorners(std::span<const engine::Vec2> corners) {
    _points.assign(corners.begin(), corners.end());
    Measure();
}

void Polyline::CalcSpline(std::span<const engine::Vec2> knots) {
    if (knots.size() < 2) {
        SetCorners(knots);
        return;
    }

    // The tangents solve a tridiagonal system: eliminate forward, then substitute back.
    const std::size_t last = knots.size() - 1;
    _gammas.resize(knots.size());
    _tangents.resize(knots.size());
    _gammas[0] = 0.5f;
    _tangents[0] = 3.0f * (knots[1] - knots[0]) * _gammas[0];
    for (std::size_t i = 1; i <= last; ++i) {
        // A natural spline has no curvature at its ends, which gives the first and last equation a
        // 2 on the diagonal instead of a 4. With three knots the gammas are 0.5, then 1 / 3.5 =
        // 0.286, then 1 / (2 - 0.286) = 0.583.
        const float diagonal = i < last ? 4 : 2;
        _gammas[i] = 1 / (diagonal - _gammas[i - 1]);
        _tangents[i] = (3.0f * (knots[std::min(i + 1, last)] - knots[i - 1]) - _tangents[i - 1]) * _gammas[i];
    }
    // Runs from the end because each tangent needs the finished one after it; the last is already
    // final.
    for (std::size_t i = last; i-- > 0;) {
        _tangents[i] -= _gammas[i] * _tangents[i + 1];
    }
    SampleSpans(knots, last);
}

void Polyline::CalcSplineClosed(std::span<const engine::Vec2> knots) {
    const std::size_t count = knots.size();
    if (count < 2) {
        SetCorners(knots);
        return;
    }

    _tangents.assign(count, {});
    for (int sweep = 0; sweep < RELAXATION_SWEEPS; ++sweep) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t before = (i + count - 1) % count;
            const std::size_t after = (i + 1) % count;
            // The tangent before is already from this sweep, which speeds up convergence. With two
            // knots both neighbours are the same, so the tangents stay zero and the track runs
            // straight out and back.
            _tangents[i] = (3.0f * (knots[after] - knots[before]) - _tangents[before] - _tangents[after]) / 4.0f;
        }
    }
    SampleSpans(knots, count);
    // Rounding before the truncation can leave the last sample a unit away from the first, which
    // would open the loop. Its last length has then changed too, so the chain is measured again.
    _points.back() = _points.front();
    Measure();
}

void Polyline::SampleSpans(std::span<const engine::Vec2> knots, std::size_t spans) {
    // The first knot is added once and each span adds only its later samples, so joints are not
    // doubled: four knots give 10 points when open and 13 when closed.
    _points.assign(1, glm::trunc(knots[0]));
    for (std::size_t i = 0; i < spans; ++i) {
        const std::size_t next = (i + 1) % knots.size();
        const engine::Vec2 a = knots[i];
        const engine::Vec2 b = _tangents[i];
        const engine::Vec2 c = 3.0f * (knots[next] - knots[i]) - 2.0f * _tangents[i] - _tangents[next];
        const engine::Vec2 d = 2.0f * (knots[i] - knots[next]) + _tangents[i] + _tangents[next];
        for (int sample = 1; sample <= SAMPLES_PER_SPAN; ++sample) {
            const float u = static_cast<float>(sample) / SAMPLES_PER_SPAN;
            _points.push_back(glm::trunc(((d * u + c) * u + b) * u + a));
        }
    }
    Measure();
}

void Polyline::Measure() {
    _lengths.clear();
    for (std::size_t i = 1; i < _points.size(); ++i) {
        _lengths.push_back(glm::distance(_points[i - 1], _points[i]));
    }
}

float Polyline::DistanceToPoint(std::size_t index) const {
    const std::span<const float> before = std::span(_lengths).first(std::min(index, _lengths.size()));
    return std::accumulate(before.begin(), before.end(), 0.0f);
}

Polyline::Place Polyline::Locate(float distance) const {
    // With lengths 10, 20 and 5, a distance of 25 is 15 into segment 1. A distance of 40 stays in
    // the last segment, 10 from its start, and a negative one stays in the first. Callers rule out
    // an empty chain beforehand.
    std::size_t segment = 0;
    while (segment + 1 < _lengths.size() && distance > _lengths[segment]) {
        distance -= _lengths[segment++];
    }
    return {segment, distance};
}

engine::Vec2 Polyline::PointAt(float distance) const {
    if (_lengths.empty()) {
        return _points.empty() ? engine::Vec2() : _points.front();
    }
    const Place place = Locate(distance);
    const engine::Vec2 start = _points[place.segment];
    const float length = _lengths[place.segment];
    // Truncation can make neighbouring samples coincide, and such a segment has no length to
    // divide by.
    return length > 0 ? start + (_points[place.segment + 1] - start) * (place.distance / length) : start;
}

engine::Vec2 Polyline::BackwardAt(float distance) const {
    if (_lengths.empty()) {
        return {};
    }
    const std::size_t segment = Locate(distance).segment;
    return _points[segment] - _points[segment + 1];
}

} // namespace gulpo
