/*
 * Checks the hash against a published example, and Base64 in both directions, including the text
 * that its decoder must refuse.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/storage/digest.h"

namespace gulpo::test {
namespace {

TEST(DigestTest, Sha256MatchesTheStandardsExample) {
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(engine::Sha256("abc"), "")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(DigestTest, Base64MakesTheRoundTripAtEveryPadding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\0\0", 4), "+/8AAA=="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(engine::EncodeBase64(bytes), text);
        EXPECT_EQ(engine::DecodeBase64(text), bytes);
    }
    // Refused are missing, excessive or misplaced padding, a space, and the URL variant's `-` and
    // `_`.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9 ", "Zm-_"}) {
        EXPECT_FALSE(engine::DecodeBase64(text)) << text;
    }
}

} // namespace
} // namespace gulpo::test
