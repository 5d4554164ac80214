#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The files that ship with the game. A resource path is relative to their folder, like "Languages/English".
class Assets {
public:
    /// The folder beside the executable, or the installed one. Throws `StartupError` when there is neither.
    static std::filesystem::path Locate();

    static const std::filesystem::path& folder();
    static void SetFolder(std::filesystem::path folder);

    /// The file of that resource path and extension (".ogg"). A path that leaves the folder finds nothing.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath, std::string_view extension);

    /// The content of the resource's .txt, .json or .csv file.
    static std::optional<std::string> LoadText(std::string_view resourcePath);

    /// For a text that the game cannot run without: throws `StartupError` when it is missing.
    static std::string RequireText(std::string_view resourcePath);
};

} // namespace engine
