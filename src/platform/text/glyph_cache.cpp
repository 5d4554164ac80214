/*
 * Keeps three things in step: the texture's pixels, the packer that knows which areas are taken,
 * and the map from request to glyph. Insert reserves an area, copies the bitmap into it and
 * records where it lies. Single glyphs are not removed; room comes back only through Clear.
 */
#include "platform/text/glyph_cache.h"

#include <algorithm>

#include <stb_rect_pack.h>

#include "platform/render/texture.h"
#include "platform/text/typefaces.h"

namespace engine {
namespace {

/// Empty pixels around a glyph. Its quad includes them, so that its edges fade out wherever it lands.
constexpr int MARGIN = 1;

} // namespace

struct GlyphCache::Packer {
    // One node per column of width lets the packer work at full precision. The context keeps
    // pointers to the nodes and into itself, so a Packer must stay where it was built.
    explicit Packer(const glm::ivec2& size) : nodes(static_cast<std::size_t>(size.x)) {
        stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
    }

    std::vector<stbrp_node> nodes;
    stbrp_context context{};
};

GlyphCache::GlyphCache(int width, int height)
    : _texture(std::make_shared<Texture>(Image::Transparent(width, height, 1))),
      _packer(std::make_unique<Packer>(_texture->size())) {}

GlyphCache::~GlyphCache() = default;

const Glyph* GlyphCache::Find(const GlyphRequest& request) const {
    const auto found = _glyphs.find(request);
    return found == _glyphs.end() ? nullptr : &found->second;
}

std::optional<Glyph> GlyphCache::Insert(const GlyphRequest& request, const GlyphBitmap& bitmap) {
    const Image& image = bitmap.image;
    // A blank takes no room, but its advance is recorded so that Find answers next time.
    if (image.bytes.empty()) {
        return _glyphs[request] = {{}, {}, bitmap.advance};
    }
    stbrp_rect place{};
    place.w = image.width + 2 * MARGIN;
    place.h = image.height + 2 * MARGIN;
    if (stbrp_pack_rects(&_packer->context, &place, 1) == 0) {
        return std::nullopt;
    }

    Image& pixels = _texture->EditRows(place.y, place.h);
    for (int row = 0; row < image.height; ++row) {
        std::copy_n(image.PixelAt(0, row), image.width, pixels.PixelAt(place.x + MARGIN, place.y + MARGIN + row));
    }

    const Vec2 size(place.w, place.h);
    // The packer counts rows from the top and uv from the bottom: an area 14 high at row 0 of 1024
    // starts at 1010/1024.
    const Vec2 uvCorner = Vec2(place.x, pixels.height - place.y - place.h) / _texture->size();
    const Vec2 uvSize = size / _texture->size();
    // The rectangle starts at its lower left corner. A 10 by 12 bitmap with its top left at (2, 9)
    // becomes 12 by 14 at (1, -4).
    return _glyphs[request] = {
               .rect = {bitmap.topLeft.x - MARGIN, bitmap.topLeft.y + MARGIN - size.y, size.x, size.y},
               .uv = {uvCorner.x, uvCorner.y, uvSize.x, uvSize.y},
               .advance = bitmap.advance,
           };
}

void GlyphCache::Clear() {
    const glm::ivec2 size = _texture->size();
    // Map and packer go together, since an old entry would point at an area that is given out
    // again. The texture object stays, so its holders keep a valid one.
    _glyphs.clear();
    _packer = std::make_unique<Packer>(size);
    std::ranges::fill(_texture->EditRows(0, size.y).bytes, 0);
}

} // namespace engine
