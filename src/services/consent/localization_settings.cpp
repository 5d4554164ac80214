/*
 * Looks up the popup's texts in a CSV table and puts them on labels. The constructor parses the
 * table once and keeps header and rows; SetLanguage then picks a column and builds a map from id
 * to text, which Get and SetLabel read. Until SetLanguage has run, that map is empty and each
 * lookup fails. Fonts are chosen separately, by the code that was asked for and not by the column
 * found.
 */
#include "services/consent/localization_settings.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/device/device.h"
#include "platform/runtime/log.h"
#include "platform/widgets/text_box.h"

namespace gulpo {
namespace {

constexpr std::size_t FIRST_LANGUAGE = 1; // after the column of ids

bool Lists(std::string codes, std::string_view code) {
    // Spaces go first, so that "ja, ko" lists "ko" and not " ko". The comparison is exact: "zh"
    // does not cover "zh-TW".
    std::erase(codes, ' ');
    std::istringstream list(codes);
    for (std::string listed; std::getline(list, listed, ',');) {
        if (listed == code) {
            return true;
        }
    }
    return false;
}

} // namespace

LocalizationSettings::LocalizationSettings(const std::string& localizationCsv, std::vector<FontOverride> fontOverrides)
    : _fontOverrides(std::move(fontOverrides)) {
    ReadCsv(localizationCsv);
}

void LocalizationSettings::ReadCsv(const std::string& localizationCsv) {
    std::istringstream stream(localizationCsv);
    CsvFileReader reader(stream, EmptyLineBehavior::Ignore);
    // The first line that is not empty is the header; the rest are rows of texts.
    if (reader.ReadRow(_csvHeaders)) {
        reader.ReadAll(_csvRows);
    }
}

void LocalizationSettings::SetLanguage(std::string_view languageCode) {
    _currentLanguageCode = languageCode.empty() ? engine::Device::instance().locale().name() : languageCode;

    const std::size_t column = FindIndexOfClosestLanguageMatch(_currentLanguageCode);
    // A table without any language column has no header at the fallback index, which gives an
    // empty name.
    _currentTranslatedLanguage = column < _csvHeaders.size() ? _csvHeaders[column] : std::string();
    _currentTranslations.clear();
    for (const CsvFileReader::Row& row : _csvRows) {
        if (row.size() > FIRST_LANGUAGE && !row.front().empty()) {
            // With column 4 and a row of three cells, the text comes from cell 1. try_emplace
            // leaves an id that is already there untouched.
            _currentTranslations.try_emplace(row.front(), row[column < row.size() ? column : FIRST_LANGUAGE]);
        }
    }
}

std::size_t LocalizationSettings::FindIndexOfClosestLanguageMatch(std::string code) const {
    std::ranges::replace(code, '_', '-');
    // "pt_PT" becomes "pt-PT" and is tried as such, then as "pt". Only the last part is dropped,
    // so "zh-Hant-TW" gets as far as "zh-Hant" before the fallback.
    for (const std::string& candidate : {code, code.substr(0, code.rfind('-'))}) {
        if (const auto column = FindColumn(candidate)) {
            return *column;
        }
    }
    engine::Log("[GdprLocalization] Locale header [{}] not found in translations file. Fallback to first language.",
                code);
    return FIRST_LANGUAGE;
}

std::optional<std::size_t> LocalizationSettings::FindColumn(std::string_view code) const {
    // The brackets make the match exact: "[pt]" is not found within "[pt-BR]".
    const std::string tag = fmt::format("[{}]", code);
    for (std::size_t column = 0; column < _csvHeaders.size(); ++column) {
        if (_csvHeaders[column].find(tag) != std::string::npos) {
            return column;
        }
    }
    return std::nullopt;
}

std::string LocalizationSettings::Get(std::string_view id) const {
    if (const auto found = _currentTranslations.find(id); found != _currentTranslations.end()) {
        return found->second;
    }
    engine::LogError("[GdprLocalization] Failed to get translations for id ({}), CurrentLocale ({})", id,
                     _currentLanguageCode);
    return {};
}

const FontOverride* LocalizationSettings::GetFontOverride() const {
    const auto found = std::ranges::find_if(
        _fontOverrides, [this](const FontOverride& entry) { return Lists(entry.languageCode, _currentLanguageCode); });
    // Points into _fontOverrides, so it is valid only as long as this object and that list are.
    return found == _fontOverrides.end() ? nullptr : &*found;
}

void LocalizationSettings::SetLabel(engine::TextBox& label, std::string_view id) const {
    label.SetText(Get(id));
    if (const FontOverride* fontOverride = GetFontOverride(); fontOverride && fontOverride->font) {
        label.SetFont(*fontOverride->font);
    }
}

} // namespace gulpo
