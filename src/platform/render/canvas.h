#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/shader.h"

namespace engine {

class Batch;
class Texture;

struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color = WHITE;
};

/// What a node draws on. Positions are in the node's local space; the canvas applies its transform and the alpha that
/// it inherits, and writes straight into the frame's vertex buffer.
struct Canvas {
    Batch& batch;
    Matrix transform;
    float alpha = 1;

    void DrawRect(const Texture& texture, Shader shader, const Rect& rect, const Rect& uv, const Color& color) const;

    /// The corners go around the quad, in either direction.
    void DrawQuad(const Texture& texture, Shader shader, const std::array<MeshVertex, 4>& corners) const;

    void DrawTriangle(const Texture& texture, Shader shader, const std::array<MeshVertex, 3>& corners) const;
};

} // namespace engine
