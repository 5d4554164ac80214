#include "platform/trails/trail_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The head lays down a point each time it has moved this far.
constexpr float POINT_SPACING = 3;

/// A fast head lays down several points a frame, so that the ramps stay smooth along the ribbon.
constexpr float LONGEST_SEGMENT = 5;

constexpr std::size_t MAX_POINTS = 384;

/// A finger's path trembles and has corners, at which a wide band would fold. So the ribbon follows the path's average
/// over this distance to either side.
constexpr float ROUNDING_REACH = 18;
constexpr int ROUNDING_SAMPLES = 9;

Vec2 DirectionOrZero(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0.001f ? vector / length : Vec2(0);
}

} // namespace

TrailRenderer::TrailRenderer(const RibbonTemplate& style) : _style(style), _element(&GetElement(style.element)) {
    _points.reserve(MAX_POINTS);
}

void TrailRenderer::Advance(Vec2 head, float deltaTime) {
    for (Point& point : _points) {
        point.age += deltaTime;
    }
    if (_points.empty()) {
        _points.push_back({head});
        return;
    }
    // The last point rides along with the head until it is far enough from the one before.
    if (_points.size() > 1 && _points.back().distance - _points[_points.size() - 2].distance < POINT_SPACING) {
        _points.pop_back();
    }
    const Point from = _points.back();
    const float way = glm::distance(from.position, head);
    const int steps = static_cast<int>(std::ceil(std::min(way / LONGEST_SEGMENT, static_cast<float>(MAX_POINTS))));
    for (int step = 1; step <= steps; ++step) {
        if (_points.size() == MAX_POINTS) {
            _points.erase(_points.begin());
        }
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        _points.push_back({glm::mix(from.position, head, t), deltaTime * (1 - t), from.distance + way * t});
    }
    DropExpiredPoints();
}

void TrailRenderer::DropExpiredPoints() {
    const auto firstLive = std::ranges::find_if(_points, [this](const Point& point) { return point.age < duration(); });
    if (firstLive == _points.end()) {
        _points.clear();
    } else if (firstLive != _points.begin()) {
        // The last one to expire slides toward its neighbour, so the tail shortens smoothly instead of point by point.
        Point& tail = *(firstLive - 1);
        const float t = (tail.age - duration()) / (tail.age - firstLive->age);
        tail = {glm::mix(tail.position, firstLive->position, t), duration(),
                glm::mix(tail.distance, firstLive->distance, t)};
        _points.erase(_points.begin(), firstLive - 1);
    }
}

Vec2 TrailRenderer::PathAt(float distance) const {
    const auto after = std::ranges::upper_bound(_points, distance, {}, &Point::distance);
    if (after == _points.begin() || after == _points.end()) {
        return (after == _points.begin() ? _points.front() : _points.back()).position;
    }
    const Point& before = *(after - 1);
    return glm::mix(before.position, after->position,
                    (distance - before.distance) / (after->distance - before.distance));
}

Vec2 TrailRenderer::RoundedPathAt(float distance) const {
    // The reach shrinks toward the ends, so that they stay where they are.
    const float reach =
        std::min({ROUNDING_REACH, distance - _points.front().distance, _points.back().distance - distance});
    Vec2 sum(0);
    for (int sample = 0; sample < ROUNDING_SAMPLES; ++sample) {
        sum += PathAt(distance + glm::mix(-reach, reach, static_cast<float>(sample) / (ROUNDING_SAMPLES - 1)));
    }
    return sum / static_cast<float>(ROUNDING_SAMPLES);
}

TrailRenderer::Rung TrailRenderer::RungAt(float distance) const {
    const Vec2 centre = RoundedPathAt(distance);
    const Vec2 along = DirectionOrZero(PathAt(distance + ROUNDING_REACH) - PathAt(distance - ROUNDING_REACH));

    const float behindHead = _points.back().distance - distance;
    const float t = behindHead / (_points.back().distance - _points.front().distance);
    const Vec2 across = Vec2(-along.y, along.x) * (_style.startWidth * _style.widths.At(t) / 2);
    return {centre + across, centre - across, _style.colors.At(t),
            _style.tileLength > 0 ? behindHead / _style.tileLength : t};
}

void TrailRenderer::Draw(const Canvas& canvas) const {
    if (_points.size() < 2 || _points.back().distance <= _points.front().distance) {
        return;
    }
    Rung nearTail = RungAt(_points.front().distance);
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const Rung nearHead = RungAt(_points[index].distance);
        DrawSegment(canvas, nearHead, nearTail);
        nearTail = nearHead;
    }
}

// An element of an atlas cannot wrap around, so a segment is cut wherever a new tile starts.
void TrailRenderer::DrawSegment(const Canvas& canvas, const Rung& nearHead, const Rung& nearTail) const {
    const Rect& kept = _element->sourceRect;
    const Vec2 size = _element->sourceSize;
    const auto vertex = [&](float u, float tile, float v) {
        const float t = (u - nearHead.u) / (nearTail.u - nearHead.u);
        const Vec2 left = glm::mix(nearHead.left, nearTail.left, t);
        const Vec2 right = glm::mix(nearHead.right, nearTail.right, t);
        const Vec2 inKept = (Vec2(u - tile, v) * size - kept.bottomLeft()) / kept.size();
        return MeshVertex{glm::mix(left, right, v), _element->uvRect.PointAt(inKept),
                          glm::mix(nearHead.color, nearTail.color, t)};
    };
    const float bottom = kept.bottom() / size.y;
    const float top = kept.top() / size.y;
    for (float tile = std::floor(nearHead.u); tile < nearTail.u; ++tile) {
        const float from = std::max(nearHead.u, tile + kept.left() / size.x);
        const float to = std::min(nearTail.u, tile + kept.right() / size.x);
        if (from < to) {
            canvas.DrawQuad(
                *_element->texture, _style.shader,
                {vertex(from, tile, top), vertex(to, tile, top), vertex(to, tile, bottom), vertex(from, tile, bottom)});
        }
    }
}

} // namespace engine
