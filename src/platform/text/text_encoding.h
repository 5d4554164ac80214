#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A text file's content as UTF-8. A byte-order mark may say that it is UTF-16 or UTF-32, and is dropped; such a text
/// ends with U+FFFD at its first invalid sequence.
std::string DecodeText(std::string_view bytes);

} // namespace engine
