#pragma once

#include "platform/math/geometry.h"
#include "platform/render/image.h"
#include "platform/runtime/trackable.h"

namespace engine {

class Batch;
class Texture;
class Window;

/// Draws batches with OpenGL ES 2.0, in the window's context.
class Renderer : public Trackable {
public:
    static Renderer& instance();

    Renderer();
    ~Renderer() override;

    /// Of the window's context; it needs no renderer, so asking builds none before the game draws.
    static int maxTextureSize();

    /// Shows the batch in the window.
    void Present(const Batch& batch);

    /// Draws the batch off screen, at the screen's size in pixels.
    Image Capture(const Batch& batch);

    /// Hands the batch to GL, to be drawn into that many pixels of the bound framebuffer.
    void Submit(const Batch& batch, const Rect& viewport);

private:
    /// Also brings its rows up to date.
    void Bind(const Texture& texture) const;

    /// Makes its GPU copy.
    void Upload(const Texture& texture) const;

    Window& _window;
    unsigned _program = 0;
    int _pointsToClip = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

} // namespace engine
