#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace gulpo {

/// A language that has a table of texts.
struct Language {
    /// The table's name under "Languages/": the language's name in English.
    std::string_view file;

    /// What the language calls itself, on its button.
    std::string_view ownName;

    /// Its language tag, which tells the text engine how to shape and break its lines, and the game its script.
    std::string_view tag;
};

/// The languages that the player can choose, in menu order, English first.
inline constexpr std::array<Language, 13> LANGUAGES{{
    {"English", "English", "en"},
    {"German", "Deutsch", "de"},
    {"Italian", "Italiano", "it"},
    {"Spanish", "Español", "es-419"},
    {"Spanish_Spain", "Español (Es)", "es-ES"},
    {"French", "Français", "fr"},
    {"Portuguese", "Português", "pt-BR"},
    {"Dutch", "Nederlands", "nl"},
    {"Russian", "Русский", "ru"},
    {"ChineseSimplified", "简体中文", "zh-Hans"},
    {"ChineseTraditional", "繁體中文", "zh-Hant"},
    {"Korean", "한국어", "ko"},
    {"Japanese", "日本語", "ja"},
}};

/// Portugal's Portuguese has a table but no button: only a device set to it gets it.
inline constexpr Language PORTUGUESE_PORTUGAL{"Portuguese_Portugal", "Português", "pt-PT"};

/// One field of every language that the player can choose, in menu order.
template <std::string_view Language::*FIELD>
constexpr std::array<std::string_view, LANGUAGES.size()> LanguageColumn() {
    std::array<std::string_view, LANGUAGES.size()> column{};
    std::ranges::transform(LANGUAGES, column.begin(), FIELD);
    return column;
}

/// The tag of the table with that file name, and English's for a name that has none.
constexpr std::string_view LanguageTag(std::string_view file) {
    if (file == PORTUGUESE_PORTUGAL.file) {
        return PORTUGUESE_PORTUGAL.tag;
    }
    const auto* language = std::ranges::find(LANGUAGES, file, &Language::file);
    return language != LANGUAGES.end() ? language->tag : LANGUAGES.front().tag;
}

} // namespace gulpo
