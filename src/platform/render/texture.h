#pragma once

#include <filesystem>
#include <memory>

#include "platform/math/geometry.h"
#include "platform/render/image.h"

namespace engine {

enum class TextureFilter { Bilinear, Point };

/// A picture for the graphics card, with premultiplied alpha. Texture coordinates run from (0, 0) at the bottom left
/// to (1, 1) at the top right. Nothing is decoded or uploaded until it is first drawn, so a game that never draws
/// needs no graphics.
class Texture {
public:
    /// The pixels of a PNG file of that size.
    Texture(std::filesystem::path file, int width, int height);

    /// Pixels that stay in memory and may be edited.
    explicit Texture(Image image);

    Vec2 size() const { return {_width, _height}; }

    TextureFilter filter() const { return _filter; }
    void SetFilter(TextureFilter filter);

    /// The pixels of an in-memory texture, for a change within these rows.
    Image& EditRows(int firstRow, int rowCount);

private:
    friend class Renderer;
    struct GpuCopy;

    std::filesystem::path _file;
    Image _image;
    int _width;
    int _height;
    TextureFilter _filter = TextureFilter::Bilinear;

    // What the graphics card holds, and the rows in which that is out of date.
    mutable std::shared_ptr<GpuCopy> _gpuCopy;
    mutable int _staleRowsBegin = 0;
    mutable int _staleRowsEnd = 0;
};

} // namespace engine
