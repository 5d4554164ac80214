#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/image.h"

namespace engine {

enum class TextureFilter { Bilinear, Point };

/// A picture for the graphics card, with premultiplied alpha. Texture coordinates run from (0, 0) at the bottom left
/// to (1, 1) at the top right. Nothing is uploaded until it is first drawn, nor decoded before unless `DecodeAhead`
/// asks for that, so a game that never draws needs no graphics.
class Texture {
public:
    /// A PNG file that holds whole rows of a texture, from `top` down.
    struct Band {
        std::filesystem::path file;
        int top = 0;
    };

    /// The pixels of PNG files that together hold every row of that size, decoded side by side.
    Texture(std::vector<Band> bands, int width, int height);

    /// Pixels that stay in memory and may be edited.
    explicit Texture(Image image);

    Vec2 size() const { return {_width, _height}; }

    TextureFilter filter() const { return _filter; }
    void SetFilter(TextureFilter filter);

    /// The pixels of an in-memory texture, for a change within these rows.
    Image& EditRows(int firstRow, int rowCount);

    /// Starts decoding the files in the background, for a texture that is about to be drawn; drawing it waits for that.
    void DecodeAhead() const;

private:
    friend class Renderer;
    struct GpuCopy;

    std::vector<Band> _bands;
    mutable std::vector<std::future<std::optional<DecodedPng>>> _decoding; // a future for each band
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
