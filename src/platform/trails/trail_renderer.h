#pragma once

#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/canvas.h"
#include "platform/trails/trail_template.h"

namespace engine {

/// A textured ribbon through the points where something has lately been.
class TrailRenderer {
public:
    explicit TrailRenderer(const RibbonTemplate& style);

    /// Seconds that a point lasts.
    float duration() const { return _style.duration; }
    void SetDuration(float duration) { _style.duration = duration; }

    float startWidth() const { return _style.startWidth; }
    void SetStartWidth(float width) { _style.startWidth = width; }

    void Clear() { _points.clear(); }

    /// Ages the ribbon and moves its head.
    void Advance(Vec2 head, float deltaTime);

    /// `canvas` is in the space of the points.
    void Draw(const Canvas& canvas) const;

private:
    struct Point {
        Vec2 position;
        float age = 0;
        float distance = 0; // along the ribbon, growing toward the head
    };

    /// A cut across the ribbon.
    struct Rung {
        Vec2 left;
        Vec2 right;
        Color color;
        float u = 0; // in tiles
    };

    void DropExpiredPoints();
    Vec2 PathAt(float distance) const;
    Vec2 RoundedPathAt(float distance) const;
    Rung RungAt(float distance) const;
    void DrawSegment(const Canvas& canvas, const Rung& nearHead, const Rung& nearTail) const;

    RibbonTemplate _style;
    const AtlasElement* _element;
    std::vector<Point> _points; // the tail first
};

} // namespace engine
