#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Invalid sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The same into a buffer that is reused.
void DecodeUtf8(std::string_view text, std::u32string& codePoints);

std::string EncodeUtf8(std::u32string_view codePoints);

} // namespace engine
