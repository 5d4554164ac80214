#pragma once

#include <filesystem>
#include <string>

#include "drawing.h"

namespace atlas {

/// A bitmap font: one element with all of its glyphs, and the table that says where each is.
struct FontSheet {
    Drawing drawing;
    std::string table;
};

/// From a folder with an SVG for each glyph, named by its code point in hexadecimal and as wide as its advance.
FontSheet FontFromSvgs(const std::filesystem::path& folder);

/// The Latin-1 characters of a font file with an em of that many points, white with a thin dark edge.
FontSheet FontFromTypeface(const std::filesystem::path& file, double em);

} // namespace atlas
