#pragma once

#include <string>
#include <string_view>

/// The encoding and the integrity check of `SavedData`.
namespace gulpo::ObfuscateHelpers {

/// Base64 of the text in ASCII; any other character becomes "?".
std::string Encode(std::string_view toEncode);

/// Throws `std::invalid_argument` when the text is not Base64.
std::string Decode(std::string_view encodedData);

/// 64 hexadecimal digits: the text's SHA-256 digest, its bytes shuffled in an order that they decide themselves.
std::string CreateCheck(std::string_view text);

/// The hash behind that shuffle, 0..1.
float random(int x);

} // namespace gulpo::ObfuscateHelpers
