#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

/// The standard alphabet, with padding and without line breaks.
std::string EncodeBase64(std::string_view bytes);

/// Empty when the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace engine
