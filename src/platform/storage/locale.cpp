/*
 * Splits a locale name into language and region, joins them again and looks up the language's
 * English name. Text that does not start with a plausible language code gives the default locale,
 * so parsing cannot fail.
 */
#include "platform/storage/locale.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// Chinese is left to `englishLanguageName`, because its name depends on the region.
constexpr auto LANGUAGE_NAMES = std::to_array<LanguageName>({
    {"ar", "Arabic"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},    {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},  {"et", "Estonian"},
    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},    {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"}, {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"}, {"nl", "Dutch"},    {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},  {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},  {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
});

bool IsLanguageCode(std::string_view text) {
    return (text.size() == 2 || text.size() == 3) &&
           std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

} // namespace

Locale Locale::Parse(std::string_view text) {
    // The encoding and modifier go first, or the hyphen in "de_DE.UTF-8" would later pass for the
    // one before the region.
    text = text.substr(0, text.find_first_of(".@"));
    const std::string_view code = text.substr(0, text.find_first_of("_-"));
    // Only two or three lower-case letters pass, so "C", "POSIX" and empty text end here.
    if (!IsLanguageCode(code)) {
        return {};
    }

    Locale locale{.language = std::string(code)};
    if (code.size() < text.size()) {
        // The last part is the region, so "zh_Hant_TW" gives TW and the script is dropped. The
        // letters are unsigned because `toupper` is undefined for most negative values.
        for (const unsigned char letter : text.substr(text.find_last_of("_-") + 1)) {
            locale.region += static_cast<char>(std::toupper(letter));
        }
    }
    return locale;
}

std::string Locale::name() const {
    return region.empty() ? language : language + '_' + region;
}

std::string_view Locale::englishLanguageName() const {
    if (language == "zh") {
        const bool isTraditional = region == "TW" || region == "HK" || region == "MO";
        return isTraditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto* entry = std::ranges::find(LANGUAGE_NAMES, language, &LanguageName::code);
    // The table's names are literals, so the returned view outlives this locale.
    return entry == LANGUAGE_NAMES.end() ? "Unknown" : entry->name;
}

} // namespace engine
