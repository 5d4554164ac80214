#pragma once

#include <filesystem>
#include <functional>

#include "picture.h"

namespace atlas {

/// Something that can be rasterised at any scale.
struct Drawing {
    Size size; // points
    std::function<void(cairo_t*)> draw;

    /// Its pixels are addressed by a font's table, so it has to keep its margins.
    bool keepsMargins = false;

    Picture Rasterize(double scale) const;
};

enum class Ink { Required, Optional };

/// Throws, naming the file, when the SVG is broken, has no size in whole points, or draws nothing although it must.
Drawing LoadSvg(const std::filesystem::path& file, Ink ink);

} // namespace atlas
