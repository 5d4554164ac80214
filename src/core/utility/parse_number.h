#pragma once

#include <optional>
#include <string_view>

namespace gulpo {

/// Read a whole text as one number, with "." as the decimal separator on every device. A sign, and blanks around the
/// number, are allowed. Nothing for anything else, or for a number that the type cannot hold.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace gulpo
