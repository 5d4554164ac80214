#include "platform/storage/file_url.h"

#include <string_view>

#include <fmt/core.h>

namespace engine {

std::string FileUrl(const std::filesystem::path& file) {
    constexpr std::string_view PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-._~";

    std::error_code ignored;
    std::string url = "file://";
    for (const char character : std::filesystem::absolute(file, ignored).string()) {
        if (PLAIN.find(character) != std::string_view::npos) {
            url += character;
        } else {
            // A space becomes "%20". Without the cast, a byte above 127 could be negative and
            // print with a sign.
            url += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return url;
}

} // namespace engine
