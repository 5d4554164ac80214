#pragma once

#include <optional>

#include "platform/render/atlas.h"
#include "platform/render/canvas.h"
#include "platform/trails/trail_template.h"

namespace engine {

/// The sprite at the front of a trail. It caps the ribbon, and shows even while nothing moves.
class TrailHead {
public:
    explicit TrailHead(const HeadTemplate& style);

    /// Degrees, clockwise from upright.
    float rotation() const;

    void Advance(Vec2 position, float deltaTime);

    /// Draws it centred on `position`, which is in the space of `canvas`.
    void Draw(const Canvas& canvas, Vec2 position) const;

private:
    HeadTemplate _style;
    const AtlasElement* _element;
    std::optional<Vec2> _lastPosition;
    Vec2 _ahead{0, 1};
    float _spun = 0; // degrees
};

} // namespace engine
