#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The "file://" link of a file, with every character that means something in a link escaped.
std::string FileUrl(const std::filesystem::path& file);

} // namespace engine
