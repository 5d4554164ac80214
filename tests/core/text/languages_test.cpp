/*
 * The shipped language files are checked against the English one and against the font, once per
 * language. English serves as the reference: ReadTable turns a file into a map, and Placeholders
 * reduces a text to the parts that formatting fills in. The second test loads the language through
 * the text manager instead, so it sees the texts as the game does.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/text/languages.h"
#include "core/text/text_manager.h"
#include "core/text/text_table.h"
#include "platform/runtime/assets.h"
#include "platform/text/font.h"
#include "platform/text/utf8.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using Table = std::map<std::string, std::string>;

std::vector<std::string> AllLanguages() {
    std::vector<std::string> names(TextManager::languages.begin(), TextManager::languages.end());
    // This variant is not in the list of languages, so it has to be added to be tested at all.
    names.emplace_back(PORTUGUESE_PORTUGAL.file);
    return names;
}

Table ReadTable(const std::string& language) {
    Table table;
    for (const TextEntry& entry : ParseTextTable(engine::Assets::RequireText("Languages/" + language))) {
        // The map keeps the first text of a repeated key, which would hide the second without this
        // check.
        EXPECT_TRUE(table.emplace(entry.key, entry.text).second) << entry.key << " is there twice";
    }
    return table;
}

/// Whatever stands in braces, or from a stray opening one to the end.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // The closing brace is left out, so "{0} of {1}" gives "{0" and "{1". Without a closing
        // brace the length becomes huge and substr stops at the end of the text.
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

class LanguageTest : public testing::TestWithParam<std::string> {
protected:
    HeadlessEngine _engine;
};

TEST_P(LanguageTest, HasEveryKeyWithItsPlaceholders) {
    Table english = ReadTable("English");
    if (GetParam().starts_with("Spanish") || GetParam() == "French") {
        // In these languages the text must have no placeholder, so the English one is replaced by
        // a text without any.
        english["OPEN"] = "The button adds the price after this text.";
    }
    Table table = ReadTable(GetParam());
    // Sizes are compared before the loop, because looking up a missing key there adds it. Equal
    // sizes and no empty text together mean that both tables have the same keys.
    EXPECT_EQ(table.size(), english.size());
    for (const auto& [key, text] : english) {
        EXPECT_FALSE(table[key].empty()) << key;
        EXPECT_EQ(Placeholders(table[key]), Placeholders(text)) << key;
    }
}

TEST_P(LanguageTest, TheFontHasEveryCharacter) {
    TextManager& manager = TextManager::GetInstance();
    ASSERT_TRUE(manager.LoadLanguage(GetParam()));
    const engine::Font* font = engine::Font::Load("Fonts/Foo");
    ASSERT_TRUE(font);

    std::vector<std::string> texts = manager.texts();
    // The names of all languages are included, whichever one is loaded.
    texts.insert(texts.end(), TextManager::languageNames.begin(), TextManager::languageNames.end());
    for (const std::string& text : texts) {
        for (const char32_t character : engine::DecodeUtf8(text)) {
            // A line break needs no glyph. U+FFFD stands for bytes that could not be decoded, so
            // it fails even if the font can draw it.
            EXPECT_TRUE(character == '\n' || (character != U'\uFFFD' && font->HasCharacter(character)))
                << engine::EncodeUtf8({&character, 1}) << " in " << text;
        }
    }
}

// The language becomes part of the test's name, so it may contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, testing::ValuesIn(AllLanguages()),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace gulpo::test
