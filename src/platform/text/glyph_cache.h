#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/text/font.h"

namespace engine {

struct GlyphBitmap;

/// Packs rasterised characters into one alpha texture as they are needed.
class GlyphCache {
public:
    GlyphCache(int width, int height);
    ~GlyphCache();

    const Glyph* Find(const GlyphRequest& request) const;

    /// Empty when the texture has no room left.
    std::optional<Glyph> Insert(const GlyphRequest& request, const GlyphBitmap& bitmap);

    void Clear();

    const std::shared_ptr<Texture>& texture() const { return _texture; }

private:
    struct Packer;

    std::shared_ptr<Texture> _texture;
    std::unique_ptr<Packer> _packer;
    std::map<GlyphRequest, Glyph> _glyphs;
};

} // namespace engine
