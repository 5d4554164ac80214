/*
 * Wraps a cairo image and the pen that draws on it, and adds what cairo does not offer directly:
 * finding the ink, copying with repeated edges and saving bands of rows. These work on the raw
 * pixels, so drawing has to be flushed before they are read, and cairo has to be told when they
 * were changed.
 */
#include "picture.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

namespace atlas {

// The pen is created from the surface, so _surface has to stay declared before _pen.
Picture::Picture(Size size)
    : _size(size),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy),
      _pen(cairo_create(_surface.get()), cairo_destroy) {}

// The stride is in bytes and may exceed the width, so the row is found before the cast to whole
// pixels.
std::uint32_t* Picture::Row(int y) const {
    unsigned char* row =
        cairo_image_surface_get_data(_surface.get()) + y * cairo_image_surface_get_stride(_surface.get());
    return reinterpret_cast<std::uint32_t*>(row);
}

Box Picture::InkBounds() const {
    cairo_surface_flush(_surface.get());
    int left = _size.width;
    int top = _size.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _size.height; ++y) {
        const std::uint32_t* row = Row(y);
        for (int x = 0; x < _size.width; ++x) {
            // Colours are premultiplied, so a fully transparent pixel is zero as a whole.
            if (row[x] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                // Right and bottom lie one past the ink: a lone pixel at x = 3 gives left 3, right
                // 4 and width 1.
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right > left ? Box{left, top, right - left, bottom - top} : Box{};
}

// The part needs at least one pixel each way, and the target needs room for the extrusion on all
// sides, as nothing is checked here.
void Picture::Paste(const Picture& source, const Box& part, int x, int y, int extrusion) {
    cairo_surface_flush(source._surface.get());
    for (int dy = -extrusion; dy < part.height + extrusion; ++dy) {
        // Rows outside the part take the nearest one inside: with height 4 and extrusion 1, the
        // rows read are 0, 0, 1, 2, 3, 3.
        const std::uint32_t* from = source.Row(part.y + std::clamp(dy, 0, part.height - 1));
        std::uint32_t* to = Row(y + dy);
        for (int dx = -extrusion; dx < part.width + extrusion; ++dx) {
            to[x + dx] = from[part.x + std::clamp(dx, 0, part.width - 1)];
        }
    }
    cairo_surface_mark_dirty(_surface.get());
}

void Picture::SavePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(_surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Picture::SaveBandPng(const std::filesystem::path& file, int top, int count) const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(_size.width * count) * 4);
    auto next = rgba.begin();
    for (int y = top; y < top + count; ++y) {
        const std::uint32_t* row = Row(y);
        for (int x = 0; x < _size.width; ++x) {
            // Picks red, green, blue and alpha out of the pixel: 0x80402010 is written as 40 20 10
            // 80.
            for (const int shift : {16, 8, 0, 24}) {
                *next++ = static_cast<std::uint8_t>(row[x] >> shift);
            }
        }
    }
    stbi_write_force_png_filter = 0; // flat cartoon colours pack well as they are, and load faster
    // The final 0 is the stride, which tells stb that the rows follow each other without gaps.
    if (stbi_write_png(file.c_str(), _size.width, count, 4, rgba.data(), 0) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace atlas
