#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/consent/csv_file_reader.h"

namespace engine {
class Font;
class TextBox;
} // namespace engine

namespace gulpo {

/// A font for scripts that the popup's own cannot draw.
struct FontOverride {
    /// One or more, separated by commas.
    std::string languageCode;
    engine::Font* font = nullptr;
};

/// The consent popup's texts: a CSV table with a row for each id and a column for each language, whose header holds
/// its codes in square brackets. A short row falls back to the first language, and of a repeated id the first holds.
class LocalizationSettings {
public:
    LocalizationSettings(const std::string& localizationCsv, std::vector<FontOverride> fontOverrides);

    /// Like "de" or "pt_PT"; empty for the device's language.
    void SetLanguage(std::string_view languageCode);

    /// The code that was asked for, and the header of the column that serves it.
    const std::string& currentLanguageCode() const { return _currentLanguageCode; }
    const std::string& currentTranslatedLanguage() const { return _currentTranslatedLanguage; }

    /// An unknown id is logged and gives an empty text.
    std::string Get(std::string_view id) const;

    /// Null when the current code has none.
    const FontOverride* GetFontOverride() const;

    void SetLabel(engine::TextBox& label, std::string_view id) const;

private:
    void ReadCsv(const std::string& localizationCsv);
    std::size_t FindIndexOfClosestLanguageMatch(std::string code) const;
    std::optional<std::size_t> FindColumn(std::string_view code) const;

    std::vector<FontOverride> _fontOverrides;
    std::string _currentLanguageCode;
    std::string _currentTranslatedLanguage;
    CsvFileReader::Row _csvHeaders;
    std::vector<CsvFileReader::Row> _csvRows;
    std::map<std::string, std::string, std::less<>> _currentTranslations;
};

} // namespace gulpo
