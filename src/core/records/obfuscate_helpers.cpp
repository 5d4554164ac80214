/*
 * Encodes text as Base64 and back, and derives a check string from a text. The check has to come
 * out the same for the same text each time, because saved data is validated by computing it again
 * and comparing.
 */
#include "core/records/obfuscate_helpers.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/math/qv_math.h"
#include "platform/storage/digest.h"
#include "platform/text/utf8.h"

namespace gulpo::ObfuscateHelpers {

namespace {

constexpr char32_t LAST_ASCII = 0x7F;
constexpr float EXCHANGE_THRESHOLD = 0.5f;

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t codePoint : engine::DecodeUtf8(text)) {
        ascii += codePoint <= LAST_ASCII ? static_cast<char>(codePoint) : '?';
    }
    return ascii;
}

} // namespace

std::string Encode(std::string_view toEncode) {
    return engine::EncodeBase64(ToAscii(toEncode));
}

std::string Decode(std::string_view encodedData) {
    const std::optional<std::string> bytes = engine::DecodeBase64(encodedData);
    if (!bytes) {
        throw std::invalid_argument("the data is not Base64");
    }
    return ToAscii(*bytes);
}

std::string CreateCheck(std::string_view text) {
    engine::Sha256Digest digest = engine::Sha256(text);
    // Both loops hold references into the digest, so an exchange changes the bytes that later sums
    // read. Another loop order would give other checks, and stored ones would no longer match.
    for (std::uint8_t& first : digest) {
        for (std::uint8_t& second : digest) {
            if (random(first + second) < EXCHANGE_THRESHOLD) {
                std::swap(first, second);
            }
        }
    }
    // The format applies to each joined byte, so 10 becomes "0a" and the length stays fixed.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

float random(int x) {
    return QVMath::noiseAbs(x);
}

} // namespace gulpo::ObfuscateHelpers
