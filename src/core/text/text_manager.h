#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/languages.h"
#include "core/text/text_format.h"
#include "platform/runtime/signal.h"

namespace gulpo {

/// Gives every screen its texts, from the table of one language.
class TextManager {
public:
    /// The columns of `LANGUAGES`: the file names, and what the languages call themselves.
    static constexpr std::array<std::string_view, LANGUAGES.size()> languages = LanguageColumn<&Language::file>();
    static constexpr std::array<std::string_view, LANGUAGES.size()> languageNames =
        LanguageColumn<&Language::ownName>();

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
