#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Texts in several languages, from a JSON asset: `{"en": {"today": "Today"}, "pt": {...}, "pt-PT": {...}}`.
class TextTable {
public:
    /// Throws `StartupError` when the asset is missing.
    explicit TextTable(std::string_view resourcePath);

    /// The text for the `TextLanguage`, or else for that language without its region, or else in English. Throws
    /// `Error` when English lacks the key too.
    const std::string& Get(std::string_view key) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Texts, std::less<>> _textsByLanguage;
};

/// A text of the engine's own sheets, from "Widgets/Texts".
const std::string& SheetText(std::string_view key);

} // namespace engine
