#include "platform/render/canvas.h"

#include <algorithm>

#include "platform/render/batch.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings): never negative
}

/// With premultiplied alpha, a colour that covers nothing is added: so additive drawing needs no call of its own.
std::array<std::uint8_t, 4> Premultiply(const Color& color, float alpha, bool additive) {
    const Color clamped = glm::clamp(color, 0.0f, 1.0f);
    const float a = clamped.a * alpha;
    return {ToByte(clamped.r * a), ToByte(clamped.g * a), ToByte(clamped.b * a), ToByte(additive ? 0 : a)};
}

float Silhouette(Shader shader) {
    return shader == Shader::SolidColored ? 1 : 0;
}

/// The plain texture, and then its silhouette added in the colour.
void DrawWithAddedColor(const Canvas& canvas, const Texture& texture, const std::array<MeshVertex, 4>& corners) {
    for (const bool added : {false, true}) {
        std::ranges::transform(corners, canvas.batch.AddQuad(texture, true).begin(), [&](const MeshVertex& corner) {
            const Color color = added ? corner.color : WithAlpha(WHITE, corner.color.a);
            return Batch::Vertex{TransformPoint(canvas.transform, corner.position), corner.uv, added ? 1.0f : 0.0f,
                                 Premultiply(color, canvas.alpha, added)};
        });
    }
}

} // namespace

// Nearly all of a frame goes through here, so it works out the colour and the transform once, not per corner.
void Canvas::DrawRect(const Texture& texture, Shader shader, const Rect& rect, const Rect& uv,
                      const Color& color) const {
    if (shader == Shader::AdditiveColor) {
        DrawWithAddedColor(*this, texture,
                           {{{rect.topLeft(), uv.topLeft(), color},
                             {rect.topRight(), uv.topRight(), color},
                             {rect.bottomRight(), uv.bottomRight(), color},
                             {rect.bottomLeft(), uv.bottomLeft(), color}}});
        return;
    }
    const auto packed = Premultiply(color, alpha, shader == Shader::Additive);
    const float silhouette = Silhouette(shader);

    // Rectangles that share an edge get the very same corners, which leaves no crack between them.
    const Vec2 left = Vec2(transform[0]) * rect.left();
    const Vec2 right = Vec2(transform[0]) * rect.right();
    const Vec2 bottom = Vec2(transform[1]) * rect.bottom() + Vec2(transform[2]);
    const Vec2 top = Vec2(transform[1]) * rect.top() + Vec2(transform[2]);

    batch.AddQuad(texture, shader != Shader::Opaque) = {{{left + top, uv.topLeft(), silhouette, packed},
                                                         {right + top, uv.topRight(), silhouette, packed},
                                                         {right + bottom, uv.bottomRight(), silhouette, packed},
                                                         {left + bottom, uv.bottomLeft(), silhouette, packed}}};
}

void Canvas::DrawQuad(const Texture& texture, Shader shader, const std::array<MeshVertex, 4>& corners) const {
    if (shader == Shader::AdditiveColor) {
        DrawWithAddedColor(*this, texture, corners);
        return;
    }
    Batch::Quad& quad = batch.AddQuad(texture, shader != Shader::Opaque);
    std::ranges::transform(corners, quad.begin(), [&](const MeshVertex& corner) {
        return Batch::Vertex{TransformPoint(transform, corner.position), corner.uv, Silhouette(shader),
                             Premultiply(corner.color, alpha, shader == Shader::Additive)};
    });
}

void Canvas::DrawTriangle(const Texture& texture, Shader shader, const std::array<MeshVertex, 3>& corners) const {
    DrawQuad(texture, shader, {corners[0], corners[1], corners[2], corners[2]});
}

} // namespace engine
