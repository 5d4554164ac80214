#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace engine {

class Texture;

/// A frame as the graphics card wants it: one vertex buffer in painter's order, cut into as few draw calls as the
/// textures and the blending allow. Its memory is reused from frame to frame.
class Batch {
public:
    /// As many as 16-bit indices reach.
    static constexpr std::size_t MAX_QUADS_PER_CALL = 16384;

    struct Vertex {
        Vec2 position; // screen points
        Vec2 uv;
        float silhouette;                  // 1 takes only the texture's alpha
        std::array<std::uint8_t, 4> color; // premultiplied
    };
    using Quad = std::array<Vertex, 4>;

    struct DrawCall {
        const Texture* texture;
        bool blended;
        Rect clip; // fractions of the screen
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    Batch();

    /// Starts over, with that part of the screen (fractions of it) filled with that colour; the rest of the screen
    /// keeps whatever it held.
    void Clear(const Color& color, const Rect& area = {0, 0, 1, 1});

    /// Applies to what is added from here on.
    void SetClip(const Rect& clip) { _clip = clip; }
    const Rect& clip() const { return _clip; }

    /// A new quad for the caller to fill in.
    Quad& AddQuad(const Texture& texture, bool blended) {
        if (_drawCalls.empty() || !CanExtend(_drawCalls.back(), texture, blended)) {
            _drawCalls.push_back({&texture, blended, _clip, _quadCount, 0});
        }
        if (_quadCount == _quads.size()) {
            _quads.resize(_quadCount * 2);
        }
        ++_drawCalls.back().quadCount;
        return _quads[_quadCount++];
    }

    const Color& clearColor() const { return _clearColor; }
    const Rect& clearArea() const { return _clearArea; }
    std::span<const Quad> quads() const { return {_quads.data(), _quadCount}; }
    std::span<const DrawCall> drawCalls() const { return _drawCalls; }

private:
    bool CanExtend(const DrawCall& call, const Texture& texture, bool blended) const {
        return call.texture == &texture && call.blended == blended && call.clip == _clip &&
               call.quadCount < MAX_QUADS_PER_CALL;
    }

    Color _clearColor = BLACK;
    Rect _clearArea{0, 0, 1, 1};
    Rect _clip{0, 0, 1, 1};
    std::vector<Quad> _quads; // in use up to `_quadCount`
    std::size_t _quadCount = 0;
    std::vector<DrawCall> _drawCalls;
};

} // namespace engine
