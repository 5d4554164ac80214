#pragma once

#include <filesystem>
#include <memory>

#include <cairo.h>

namespace atlas {

struct Size {
    int width = 0;
    int height = 0;
};

/// From the top left corner.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels that can be drawn on.
class Picture {
public:
    explicit Picture(Size size);

    Size size() const { return _size; }
    cairo_t* pen() const { return _pen.get(); }

    /// The smallest box around all that is not transparent; it has no size when there is nothing.
    Box InkBounds() const;

    /// Copies a part of another picture to (x, y), and repeats its edge pixels `extrusion` times all around.
    void Paste(const Picture& source, const Box& part, int x, int y, int extrusion);

    /// With straight alpha, as pictures usually are.
    void SavePng(const std::filesystem::path& file) const;

    /// `count` rows from `top` down, with premultiplied alpha, as the game draws them.
    void SaveBandPng(const std::filesystem::path& file, int top, int count) const;

private:
    /// 0xAARRGGBB, premultiplied.
    std::uint32_t* Row(int y) const;

    Size _size;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> _surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _pen;
};

} // namespace atlas
