/*
 * Turns a batch into OpenGL ES calls. The constructor builds one program and two buffers and
 * leaves them bound, and `Submit` relies on that state, setting only what changes with the frame
 * or the draw call. `Present` and `Capture` share `Submit`: one aims at the window, the other at a
 * temporary texture that is read back. A texture gets its GPU copy in the first `Submit` that
 * draws it; later, `Bind` sends just the rows edited since.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

enum Attribute : GLuint { POSITION, TEXTURE, COLOR };

// Textures are uploaded top row first, hence the flip.
constexpr const char* VERTEX_SHADER = R"(
    attribute vec2 position;
    attribute vec3 texture;
    attribute vec4 color;
    uniform vec2 pointsToClip;
    varying vec3 uvAndSilhouette;
    varying vec4 tint;
    void main() {
        uvAndSilhouette = vec3(texture.x, 1.0 - texture.y, texture.z);
        tint = color;
        gl_Position = vec4(position * pointsToClip, 0.0, 1.0);
    })";

// No channel of a premultiplied texel exceeds its alpha, so `max` picks one of two results. A
// texel (0.2, 0.1, 0, 0.5) stays as it is with silhouette 0 and becomes (0.5, 0.5, 0.5, 0.5) with
// silhouette 1, which the tint then colours.
constexpr const char* FRAGMENT_SHADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    varying vec3 uvAndSilhouette;
    varying vec4 tint;
    void main() {
        vec4 texel = texture2D(image, uvAndSilhouette.xy);
        gl_FragColor = tint * max(texel, texel.a * uvAndSilhouette.z);
    })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    AttachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // Locations take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXTURE, "texture");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    // A shader that failed to compile also fails the link, so this one check covers both stages.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        throw StartupError("The graphics driver cannot compile the game's shaders; update it.");
    }
    return program;
}

// Two triangles per quad, so the second quad gets 4, 5, 6, 4, 6, 7. The last index is 16383 * 4 +
// 3 = 65535, the largest a `GLushort` holds; a higher `MAX_QUADS_PER_CALL` would wrap around.
void FillIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(Batch::MAX_QUADS_PER_CALL * 6);
    for (std::size_t quad = 0; quad < Batch::MAX_QUADS_PER_CALL; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

// The indices of every draw call start at 0, so the attributes are moved instead: with `firstQuad`
// 10, index 0 means vertex 40 of the buffer.
void PointAttributesAt(std::size_t firstQuad) {
    const auto point = [firstQuad](Attribute attribute, GLint size, GLenum type, std::size_t member) {
        const std::size_t offset = firstQuad * sizeof(Batch::Quad) + member;
        glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::Vertex),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    };
    point(POSITION, 2, GL_FLOAT, offsetof(Batch::Vertex, position));
    // Three floats from `uv` on take in `silhouette` too, so the two must stay neighbours in
    // `Vertex`.
    point(TEXTURE, 3, GL_FLOAT, offsetof(Batch::Vertex, uv));
    point(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
}

/// For `glViewport` and `glScissor`.
void SetPixelArea(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& viewport, const Rect& fraction) {
    // The edges are rounded, not the size, so areas that touch share a pixel edge. Thirds of 100
    // pixels become 33, 34 and 33 wide; rounding each width would leave a pixel over.
    const glm::ivec2 low = glm::round(viewport.PointAt(fraction.bottomLeft()));
    const glm::ivec2 high = glm::round(viewport.PointAt(fraction.topRight()));
    setter(low.x, low.y, high.x - low.x, high.y - low.y);
}

GLenum FormatOf(const Image& image) {
    return image.channels == 1 ? GL_ALPHA : GL_RGBA;
}

/// Makes and binds a texture; without pixels its content is undefined.
GLuint CreateTexture(int width, int height, GLenum format, const void* pixels, TextureFilter filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        // There are no mipmaps, and with GL's default minifying filter, which wants them, the
        // texture would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, parameter, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    }
    // OpenGL ES 2.0 samples sizes that are not powers of two only with clamped edges.
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    }
    return id;
}

/// Only that part of the viewport (fractions of it): a clear costs the software renderer as much as a fill.
void Clear(const Rect& viewport, const Color& color, const Rect& part = {0, 0, 1, 1}) {
    SetPixelArea(glScissor, viewport, part);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image ReadFramebuffer(int width, int height) {
    Image image = Image::Transparent(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // GL hands over the bottom row first. Rows are swapped in pairs from the outside in; with 5
    // rows, the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(image.PixelAt(0, row), image.PixelAt(0, row + 1), image.PixelAt(0, height - 1 - row));
    }
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4) {
        image.bytes[alpha] = 0xFF;
    }
    return image;
}

} // namespace

// A texture may outlive the renderer. Once `renderer` has expired, the destructor makes no GL
// call.
struct Texture::GpuCopy {
    GLuint id = 0;
    Lifetime renderer;

    ~GpuCopy() {
        if (!renderer.expired()) {
            glDeleteTextures(1, &id);
        }
    }
};

Renderer& Renderer::instance() {
    return Singleton<Renderer>::Get();
}

// Members are initialised in the order of their declaration, which matters here: first the window,
// whose context the program is built in, and then the uniform, which has a location only in a
// linked program.
Renderer::Renderer()
    : _window(Window::instance()),
      _program(BuildProgram()),
      _pointsToClip(glGetUniformLocation(_program, "pointsToClip")) {
    glUseProgram(_program);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    FillIndexBuffer();
    for (const Attribute attribute : {POSITION, TEXTURE, COLOR}) {
        glEnableVertexAttribArray(attribute);
    }
    // The source is added whole and the target scaled by 1 - alpha. Over 0.5, a premultiplied 0.3
    // gives 0.5 at alpha 0.6, but 0.8 at alpha 0, which is how additive quads work.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST); // every clear and draw call is clipped
    // By default GL expects rows padded to 4 bytes, and would read an alpha image 5 pixels wide as
    // 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteProgram(_program);
}

int Renderer::maxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void Renderer::Present(const Batch& batch) {
    const Rect viewport = _window.viewport();
    if (const Rect window = _window.framebufferArea(); viewport != window) {
        Clear(window, BLACK); // the bars around the screen
    }
    Submit(batch, viewport);
    _window.SwapBuffers();
}

Image Renderer::Capture(const Batch& batch) {
    const int width = Screen::pixelWidth();
    const int height = Screen::pixelHeight();
    const GLuint target = CreateTexture(width, height, GL_RGBA, nullptr, TextureFilter::Point);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

    Submit(batch, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    Image image = ReadFramebuffer(width, height);

    // Deleting the bound framebuffer binds the default one again, so the next `Present` reaches
    // the window.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    return image;
}

void Renderer::Submit(const Batch& batch, const Rect& viewport) {
    // Pictures are decoded before anything is drawn, while the driver holds the least memory of its own.
    for (const Batch::DrawCall& call : batch.drawCalls()) {
        if (!call.texture->_gpuCopy) {
            Upload(*call.texture);
        }
    }
    Clear(viewport, batch.clearColor(), batch.clearArea());
    SetPixelArea(glViewport, viewport, {0, 0, 1, 1});
    // Points count from the middle of the screen: at a width of 400, x = 200 becomes 200 * 2 / 400
    // = 1, the right edge.
    glUniform2f(_pointsToClip, 2 / Screen::width(), 2 / Screen::height());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.quads().size_bytes()), batch.quads().data(),
                 GL_STREAM_DRAW);

    for (const Batch::DrawCall& call : batch.drawCalls()) {
        Bind(*call.texture);
        (call.blended ? glEnable : glDisable)(GL_BLEND);
        SetPixelArea(glScissor, viewport, call.clip);
        PointAttributesAt(call.firstQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

void Renderer::Bind(const Texture& texture) const {
    glBindTexture(GL_TEXTURE_2D, texture._gpuCopy->id);

    if (const int rows = texture._staleRowsEnd - texture._staleRowsBegin; rows > 0) {
        const Image& image = texture._image;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture._staleRowsBegin, image.width, rows, FormatOf(image),
                        GL_UNSIGNED_BYTE, image.PixelAt(0, texture._staleRowsBegin));
        texture._staleRowsEnd = texture._staleRowsBegin;
    }
}

void Renderer::Upload(const Texture& texture) const {
    // This must come before the GPU copy is made, because `DecodeAhead` does nothing once there is
    // one.
    texture.DecodeAhead(); // unless that has begun already
    texture._gpuCopy = std::make_shared<Texture::GpuCopy>();
    texture._gpuCopy->renderer = lifetime();
    texture._staleRowsEnd = texture._staleRowsBegin;
    if (texture._bands.empty()) {
        const Image& image = texture._image;
        texture._gpuCopy->id =
            CreateTexture(image.width, image.height, FormatOf(image), image.bytes.data(), texture._filter);
        return;
    }

    // A future can be read only once. Taking them all out leaves the texture ready to decode its
    // files again if its GPU copy is dropped.
    auto decoding = std::exchange(texture._decoding, {});
    texture._gpuCopy->id = CreateTexture(texture._width, texture._height, GL_RGBA, nullptr, texture._filter);
    int rowsFilled = 0;
    for (std::size_t i = 0; i < decoding.size(); ++i) {
        const Texture::Band& band = texture._bands[i];
        const std::optional<DecodedPng> image = decoding[i].get();
        const bool last = i + 1 == decoding.size();
        // Bands must follow each other without a gap and end at the texture's last row. For 300
        // rows with tops 0 and 200, a first file of 150 rows fits, but then the second fails, as
        // 200 is not 150.
        if (!image || image->width != texture._width || band.top != rowsFilled ||
            (last ? band.top + image->height != texture._height : band.top + image->height > texture._height)) {
            // Otherwise the next `Submit` would take the half-filled texture for a finished one.
            texture._gpuCopy.reset();
            throw StartupError(fmt::format("{} cannot be read; build or install the game again.", band.file.string()));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.top, image->width, image->height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image->bytes.get());
        rowsFilled += image->height;
    }
}

} // namespace engine
