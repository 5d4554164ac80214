/*
 * Finds the shipped files and reads the text ones. `Locate` only searches for the folder; its
 * result has to be handed to `SetFolder`, and lookups then resolve against that one stored path.
 * Both text loaders go through `Find`, so its path check covers them too.
 */
#include "platform/runtime/assets.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path assetFolder = Resettable(assetFolder);

/// A resource path can come from a saved setting, so it is not trusted to stay inside the folder.
bool StaysInside(const fs::path& relative) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    return relative.is_relative() && !relative.empty() && *relative.lexically_normal().begin() != "..";
}

} // namespace

fs::path Assets::Locate() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programFolder / "assets";
    const fs::path installed = (programFolder / INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& candidate : {beside, installed}) {
        // Requiring the Atlases subfolder keeps an unrelated folder named assets from being
        // chosen. An error counts as not found, so the search moves on.
        if (fs::is_directory(candidate / "Atlases", ignored)) {
            return candidate;
        }
    }
    throw StartupError(fmt::format("The assets are neither in {} nor in {}; build or install the game again.",
                                   beside.string(), installed.string()));
}

const fs::path& Assets::folder() {
    return assetFolder;
}

void Assets::SetFolder(fs::path folder) {
    assetFolder = std::move(folder);
}

std::optional<fs::path> Assets::Find(std::string_view resourcePath, std::string_view extension) {
    // `concat` adds no separator, so "Languages/English" and ".txt" give "Languages/English.txt".
    const fs::path relative = fs::path(resourcePath).concat(extension);
    std::error_code ignored;
    if (!StaysInside(relative) || !fs::is_regular_file(assetFolder / relative, ignored)) {
        return std::nullopt;
    }
    return assetFolder / relative;
}

std::optional<std::string> Assets::LoadText(std::string_view resourcePath) {
    // The order decides when several exist: .txt wins over .json, and .json over .csv.
    for (const char* extension : {".txt", ".json", ".csv"}) {
        if (const auto file = Find(resourcePath, extension)) {
            std::ostringstream text;
            text << std::ifstream(*file, std::ios::binary).rdbuf();
            return std::move(text).str();
        }
    }
    return std::nullopt;
}

std::string Assets::RequireText(std::string_view resourcePath) {
    if (auto text = LoadText(resourcePath)) {
        return std::move(*text);
    }
    throw StartupError(fmt::format("The asset {} is missing from {}; build or install the game again.", resourcePath,
                                   assetFolder.string()));
}

} // namespace engine
