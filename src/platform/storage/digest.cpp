/*
 * Computes SHA-256 and converts Base64 through OpenSSL, on bytes held in strings. OpenSSL writes
 * into a buffer it is handed, so the size of each result is worked out beforehand.
 */
#include "platform/storage/digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace engine {
namespace {

constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* AsWritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

Sha256Digest Sha256(std::string_view bytes) {
    Sha256Digest digest{};
    SHA256(AsBytes(bytes), bytes.size(), digest.data());
    return digest;
}

std::string EncodeBase64(std::string_view bytes) {
    // Each group of three bytes, even a partial one, takes four characters: 4 bytes need 8.
    // OpenSSL adds a terminating zero, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(AsWritableBytes(text), AsBytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.empty()) {
        return std::string();
    }

    // OpenSSL takes '=' anywhere, and decodes it as zeros.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // Text of nothing but '=' leaves no digits, so "====" counts as four of padding and is
    // refused.
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(BASE64_ALPHABET) != std::string_view::npos) {
        return std::nullopt;
    }

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(AsWritableBytes(bytes), AsBytes(text), static_cast<int>(text.size()));
    // The padding was decoded as well: "TQ==" yields three bytes, of which only the first, "M", is
    // real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace engine
