#pragma once

#include <cstdint>
#include <string>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace engine {

/// Draws the stages of some layers, a point to a point. Cameras of a greater depth draw later, so on top.
struct Camera {
    std::string name;
    bool enabled = true;
    int depth = 0;

    /// Bit n stands for the stages of layer n.
    std::uint32_t cullingMask = ~0u;

    /// Whether it starts the frame afresh with its viewport filled with `backgroundColor`: what the cameras before it
    /// drew is dropped, and the screen outside its viewport is left undefined.
    bool clears = false;
    Color backgroundColor = BLACK;

    /// The part of the screen that it draws into, in fractions of the screen from its bottom left corner.
    Rect viewport{0, 0, 1, 1};

    /// The global point that it shows at the centre of its viewport.
    Vec2 position;

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }

    /// From global space to screen points.
    Matrix viewMatrix() const;
};

} // namespace engine
