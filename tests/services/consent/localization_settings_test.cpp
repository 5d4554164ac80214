/*
 * Checks how texts are looked up by language in a CSV table, how font overrides are matched, and
 * whether the real popup table is complete. SetLanguage() picks the column and the override, and
 * Get() then reads from that column, falling back to English where it has nothing. The last test
 * combines the shipped table with the shipped font.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/text/font.h"
#include "platform/text/utf8.h"
#include "services/consent/consent_popup_template.h"
#include "services/consent/localization_settings.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

// Holds an empty line, a repeated id whose first row must win, a row with English only, and a row
// with nothing but its id.
constexpr const char* TABLE = "id,English [en],Portugal [pt-PT],Portuguese [pt]\n\n"
                              "hi,Hello,Olá,Oi\nshort,Short\nhi,Again,Again,Again\nbare\n";

TEST(LocalizationSettings, ChoosesTheClosestColumn) {
    const HeadlessEngine engine({.locale = "pt_PT"});
    LocalizationSettings texts(TABLE, {});
    // An empty code stands for the device's locale, here pt_PT. pt_BR has no column of its own and
    // falls back to pt. Case matters, so PT ends up with English, just like the unknown sv_SE.
    for (const auto& [code, hello] :
         {std::pair{"", "Olá"}, {"pt-PT", "Olá"}, {"pt_BR", "Oi"}, {"pt", "Oi"}, {"PT", "Hello"}, {"sv_SE", "Hello"}}) {
        texts.SetLanguage(code);
        EXPECT_EQ(texts.Get("hi"), hello) << code;
        EXPECT_EQ(texts.Get("short"), "Short") << code;
    }
    EXPECT_TRUE(engine.HasLogged("Locale header [sv-SE] not found"));
    EXPECT_EQ(texts.Get("bare"), "");
    EXPECT_TRUE(engine.HasLogged("for id (bare), CurrentLocale (sv_SE)"));

    LocalizationSettings none("", {});
    none.SetLanguage("en");
    EXPECT_EQ(none.Get("hi"), "");
}

TEST(LocalizationSettings, MatchesFontOverridesByTheExactCode) {
    const HeadlessEngine engine;
    LocalizationSettings texts(TABLE, {{"ja, zh_CN"}, {"zh_CN,ko"}});
    // Both overrides list zh_CN, and the first one wins. Neither a hyphen in place of the
    // underscore nor the bare language is accepted here, although columns are matched more
    // loosely.
    for (const auto& [code, entry] : {std::pair{"zh_CN", "ja, zh_CN"}, {"ko", "zh_CN,ko"}, {"zh-CN", ""}, {"zh", ""}}) {
        texts.SetLanguage(code);
        EXPECT_EQ(texts.GetFontOverride() ? texts.GetFontOverride()->languageCode : "", entry) << code;
    }
}

TEST(LocalizationSettings, ThePopupSpeaksEveryLanguageInLettersThatTheFontHas) {
    const HeadlessEngine engine;
    const engine::Font& font = *engine::Font::Load("Fonts/Foo");
    LocalizationSettings texts(ConsentPopupTemplate::Load("Pelmo/GdprConsentPopupWindow").value().localizationCsv, {});
    std::set<std::string> messages;
    for (const char* code : {"en_US", "de_AT", "it_IT", "es_MX", "es_ES", "fr_FR", "pt_BR", "pt_PT", "nl_NL", "ru_RU",
                             "zh_CN", "zh_TW", "ko_KR", "ja_JP"}) {
        texts.SetLanguage(code);
        // insert() reports false for a message already seen, so this also catches a language that
        // silently fell back to another, such as pt_PT to pt_BR.
        EXPECT_TRUE(messages.insert(texts.Get("gdpr_message")).second) << code;
        for (const char* id : {"gdpr_title", "gdpr_message", "gdpr_age_consent_message", "gdpr_privacy_button",
                               "gdpr_allow_button", "gdpr_dontallow_button"}) {
            const std::u32string text = engine::DecodeUtf8(texts.Get(id));
            // Needed because the check below is true for an empty text.
            EXPECT_FALSE(text.empty()) << code << id;
            // Line breaks are exempt, since the font need not have a character for them.
            EXPECT_TRUE(std::ranges::all_of(text, [&](char32_t c) { return c == U'\n' || font.HasCharacter(c); }))
                << code << id;
        }
    }
}

} // namespace
} // namespace gulpo::test
