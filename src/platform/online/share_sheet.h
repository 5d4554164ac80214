#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct ShareContent {
    std::string text;
    std::string subject;
    std::optional<std::filesystem::path> image{}; // a PNG file
};

/// Lets the player pass something on. The application is paused while the sheet is open, and never learns the outcome.
class ShareSheet {
public:
    static ShareSheet& instance();

    virtual ~ShareSheet() = default;

    virtual void Share(const ShareContent& content) = 0;
};

} // namespace engine
