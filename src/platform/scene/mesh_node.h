#pragma once

#include "platform/render/canvas.h"
#include "platform/scene/node.h"

namespace engine {

/// A node that writes its own quads and triangles, in `Draw`.
class MeshNode : public Node {
public:
    Shader shader() const { return _shader; }
    void SetShader(Shader shader) { _shader = shader; }

    void Draw(const Canvas& canvas) override = 0;

private:
    Shader _shader = Shader::Basic;
};

/// A mesh with one colour, laid out around an anchor: what sprites and labels have in common.
class TintedNode : public MeshNode {
public:
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    /// The point of the picture that lies at the node's position: (0, 0) is its bottom left corner, (1, 1) its top
    /// right one.
    Vec2 anchor() const { return _anchor; }
    float anchorX() const { return _anchor.x; }
    float anchorY() const { return _anchor.y; }
    void SetAnchor(float x, float y) { _anchor = {x, y}; }
    void SetAnchorX(float x) { _anchor.x = x; }
    void SetAnchorY(float y) { _anchor.y = y; }

private:
    Color _color = WHITE;
    Vec2 _anchor{0.5f, 0.5f};
};

} // namespace engine
