/*
 * Texts are followed from the raw file to the screen: splitting a file into keys and texts,
 * resolving escapes, filling placeholders, choosing and loading a language, and setting the layout
 * values that go with it. The parsing and formatting tests need no engine. The manager's tests
 * build one with a chosen locale or with small replacement files, because the manager picks its
 * language at the start.
 */
#include <gmock/gmock.h>

#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "core/text/text_table.h"
#include "platform/text/font.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using testing::ElementsAre;

TEST(TextTable, PairsLinesWhateverTheirEndings) {
    // The literal is split after the byte order mark because "\xBFA" would be read as one longer
    // hex escape. The three kinds of line ending count alike, an empty line is a valid text for B,
    // and D is dropped because no text line follows it.
    EXPECT_THAT(ParseTextTable("\xEF\xBB\xBF"
                               "A\r\none\rB\n\nC\nthree\nD\n"),
                ElementsAre(TextEntry{"A", "one"}, TextEntry{"B", ""}, TextEntry{"C", "three"}));
}

TEST(TextTable, UnescapesTexts) {
    const std::vector<std::pair<std::string, std::string>> rows{{R"(a\nb\t)", "a\nb\t"},           {R"(\\n)", "\\n"},
                                                                {R"(\u00e9\x41\101\cJ)", "éAA\n"}, {R"(\?\é)", "?é"},
                                                                {R"(\u12 \x)", "u12 x"},           {"end\\", "end\\"}};
    for (const auto& [line, text] : rows) {
        EXPECT_EQ(ParseTextTable("KEY\n" + line).at(0).text, text);
    }
}

TEST(FormatText, FillsPlaceholdersAndLeavesWrongOnesToBeSeen) {
    EXPECT_EQ(FormatText("{1} {0}, {1}", "March", 5), "5 March, 5");
    // Doubled braces stand for single ones, and an inserted text is not searched for placeholders
    // again.
    EXPECT_EQ(FormatText("{{0}} {0}", "{0}"), "{0} {0}");
    // With one argument only index 0 exists. The wrong index, the name, the negative number and
    // the loose braces all stay as written.
    EXPECT_EQ(FormatText("{1} {x} {-1} } {0", 7), "{1} {x} {-1} } {0");
}

TEST(TextManager, StartsInTheDevicesLanguageOrInEnglish) {
    const std::vector<std::array<std::string, 3>> rows{{"de_AT", "German", "de"},
                                                       {"pt_BR", "Portuguese", "pt-BR"},
                                                       {"pt_PT", "Portuguese_Portugal", "pt-PT"},
                                                       {"es_ES", "Spanish", "es-419"},
                                                       {"zh_TW", "ChineseTraditional", "zh-Hant"},
                                                       {"sv_SE", "English", "en"}};
    for (const auto& [locale, language, tag] : rows) {
        const HeadlessEngine engine({.locale = locale});
        EXPECT_EQ(TextManager::GetInstance().language(), language);
        EXPECT_EQ(engine::TextLanguage(), tag);
        // Swedish is recognised but has no file, so that start alone logs the miss and falls back
        // to English.
        EXPECT_EQ(engine.HasLogged("Languages/Swedish file not found."), locale == "sv_SE");
    }
}

TEST(TextManager, ALoadReplacesTheTableUnlessItsFileIsMissing) {
    // German lacks BYE on purpose, which shows whether English texts survive the change.
    const HeadlessEngine engine({.assetOverrides = {{"Languages/English.txt", "HI\nHi {0}\nBYE\nBye"},
                                                    {"Languages/German.txt", "HI\nHallo {0}"}}});
    TextManager& texts = TextManager::GetInstance();
    std::vector<std::string> changes;
    engine::Trackable listener;
    texts.OnLanguageChanged.Connect(&listener, [&](const std::string& name) { changes.push_back(name); });

    // A failed load keeps the old texts and announces nothing: the list of changes below holds
    // German alone.
    EXPECT_FALSE(texts.LoadLanguage("Klingon"));
    EXPECT_EQ(texts.GetText("BYE"), "Bye");

    EXPECT_TRUE(texts.LoadLanguage("German"));
    EXPECT_EQ(Text("HI", "Welt"), "Hallo Welt");
    // The old table is replaced, not merged, so there is no fallback to the English "Bye".
    EXPECT_EQ(Text("BYE"), "UNKNOWN_TEXT_KEY");
    EXPECT_TRUE(engine.HasLogged("UNKNOWN_TEXT_KEY: BYE"));
    EXPECT_THAT(texts.texts(), ElementsAre("Hallo {0}"));
    EXPECT_THAT(changes, ElementsAre("German"));
}

TEST(Defines, EastAsianLanguagesGetMoreRoom) {
    for (const std::string_view language : {"Japanese", "Korean", "ChineseSimplified", "ChineseTraditional"}) {
        Defines::SetupLanguage(language);
        EXPECT_EQ(Defines::lineSpacing, 1);
        EXPECT_EQ(Defines::creditsSpacing, 15);
        Defines::SetupLanguage("English");
        EXPECT_EQ(Defines::lineSpacing, 0.8f);
        EXPECT_EQ(Defines::buttonTextOffset, engine::Vec2(0, 2));
    }
    for (const std::string_view language : {"Swedish", ""}) {
        // Starting from the wider spacing proves that a language without settings of its own
        // writes the defaults and does not just leave the old values.
        Defines::SetupLanguage("Japanese");
        Defines::SetupLanguage(language);
        EXPECT_EQ(Defines::lineSpacing, 0.8f) << language;
    }
}

} // namespace
} // namespace gulpo::test
