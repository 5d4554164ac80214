/*
 * Holds the texts of the current language and finds them by key. Construction loads English and
 * then tries the device's language. LoadLanguage replaces the whole table, gives the text engine
 * the language's tag and then notifies OnLanguageChanged.
 */
#include "core/text/text_manager.h"

#include "core/records/settings.h"
#include "core/text/defines.h"
#include "core/text/text_table.h"
#include "core/utility/orbalt_external.h"
#include "platform/device/device.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"
#include "platform/text/font.h"

namespace gulpo {

namespace {

/// The file name for the device's language, or for its regional variant where that has a table of its own.
std::string FileNameFor(const std::string& deviceLanguage) {
    if (deviceLanguage == "Portuguese" && engine::Device::instance().locale().name() == "pt_PT") {
        return std::string(PORTUGUESE_PORTUGAL.file);
    }
    if (deviceLanguage == "Spanish" && OrbaltExternal::GetSystemLanguage() == "es_ES") {
        return "Spanish_Spain";
    }
    return deviceLanguage;
}

} // namespace

TextManager& TextManager::GetInstance() {
    return engine::Singleton<TextManager>::Get();
}

TextManager::TextManager() {
    // English comes first as a fallback: when the device's language has no file, the second load
    // returns false and leaves these texts in place.
    LoadLanguage("English");

    const std::string deviceLanguage = engine::Device::instance().language();
    engine::Log("Attempting to load system language: {}", deviceLanguage);
    LoadLanguage(FileNameFor(deviceLanguage));

    Defines::SetupLanguage(Settings::instance().language);
}

bool TextManager::LoadLanguage(std::string_view filename) {
    const std::string path = "Languages/" + std::string(filename);
    const std::optional<std::string> file = engine::Assets::LoadText(path);
    if (!file) {
        engine::Log("{} file not found.", path);
        return false;
    }

    // Nothing is cleared until the file has been read, so a missing file keeps the former language
    // complete.
    _textTable.clear();
    _texts.clear();
    for (const TextEntry& entry : ParseTextTable(*file)) {
        _textTable.emplace(entry.key, entry.text);
        _texts.push_back(entry.text);
    }
    _language = filename;
    engine::SetTextLanguage(std::string(LanguageTag(_language)));
    // Comes last, so that listeners asking for texts get the new ones.
    OnLanguageChanged.Emit(_language);
    return true;
}

// The reference for a found key points into the table, which the next successful LoadLanguage
// clears, so copy a text that must outlast it.
const std::string& TextManager::GetText(std::string_view key) const {
    static const std::string UNKNOWN = "UNKNOWN_TEXT_KEY";
    const auto entry = _textTable.find(key);
    if (entry == _textTable.end()) {
        engine::LogWarning("{}: {}", UNKNOWN, key);
        return UNKNOWN;
    }
    return entry->second;
}

} // namespace gulpo
