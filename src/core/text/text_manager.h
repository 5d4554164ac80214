#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_format.h"
#include "platform/runtime/signal.h"

namespace gulpo {

/// Gives every screen its texts, from the table of one language.
class TextManager {
public:
    /// The languages that the player can choose, in menu order: their file names, and what they call themselves.
    static constexpr std::array<std::string_view, 13> languages{
        "English",    "German", "Italian", "Spanish",           "Spanish_Spain",      "French",
        "Portuguese", "Dutch",  "Russian", "ChineseSimplified", "ChineseTraditional", "Korean",
        "Japanese"};
    static constexpr std::array<std::string_view, 13> languageNames{
        "English",    "Deutsch", "Italiano", "Español",  "Español (Es)", "Français", "Português",
        "Nederlands", "Русский", "简体中文", "繁體中文", "한국어",       "日本語"};

    static TextManager& GetInstance();

    /// Starts in the device's language, or in English when there is no table for that.
    TextManager();

    /// Raised with the file name after each load.
    engine::Signal<const std::string&> OnLanguageChanged;

    /// Replaces the table by that of "Languages/" and the name. False, and nothing changes, when there is none.
    bool LoadLanguage(std::string_view filename);

    /// Valid until the next load. A missing key is logged and gives "UNKNOWN_TEXT_KEY".
    const std::string& GetText(std::string_view key) const;

    /// The text with its placeholders filled in; see `FormatText`.
    template <class... Args>
    std::string GetText(std::string_view key, const Args&... arguments) const requires(sizeof...(Args) > 0) {
        return FormatText(GetText(key), arguments...);
    }

    /// The file name of the loaded language.
    const std::string& language() const { return _language; }

    /// Every text of the table, in file order.
    const std::vector<std::string>& texts() const { return _texts; }

private:
    std::map<std::string, std::string, std::less<>> _textTable;
    std::string _language;
    std::vector<std::string> _texts;
};

/// Short for `TextManager::GetInstance().GetText(key, arguments...)`.
template <class... Args>
decltype(auto) Text(std::string_view key, const Args&... arguments) {
    return TextManager::GetInstance().GetText(key, arguments...);
}

} // namespace gulpo
