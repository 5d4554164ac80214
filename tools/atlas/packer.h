#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "drawing.h"

namespace atlas {

using Elements = std::map<std::string, Drawing>;

/// Rasterises, trims and packs the elements, and writes "<base>_Scale<scale>" as a JSON table and the bands of rows
/// of its sheet as PNG files.
void WriteAtlas(const Elements& elements, int scale, const std::filesystem::path& base);

void WriteText(const std::filesystem::path& file, const std::string& text);

} // namespace atlas
