/*
 * Turns a JSON asset and the CSV asset it names into the inputs of the consent popup; Load wraps
 * Read, so that a caller gets a complete template or nothing.
 */
#include "services/consent/consent_popup_template.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"
#include "platform/storage/json.h"
#include "platform/text/font.h"

namespace gulpo {
namespace {

std::optional<ConsentPopupTemplate> Read(const engine::Json& json) {
    const auto csv = engine::Assets::LoadText(json.at("localizationCsv").get<std::string>());
    if (!csv) {
        return std::nullopt;
    }
    ConsentPopupTemplate popup{
        .localizationCsv = *csv, .messageFontSize = json.at("messageFontSize"), .ageFontSize = json.at("ageFontSize")};
    // The overrides are required as well: a missing list or key throws, just as for the fields
    // above, and Load turns that into an empty result.
    for (const engine::Json& entry : json.at("fontOverrides")) {
        popup.fontOverrides.push_back(
            {entry.at("languageCode"), engine::Font::Load(entry.at("font").get<std::string>())});
    }
    return popup;
}

} // namespace

std::optional<ConsentPopupTemplate> ConsentPopupTemplate::Load(std::string_view resourcePath) {
    const auto text = engine::Assets::LoadText(resourcePath);
    try {
        return text ? Read(engine::Json::parse(*text)) : std::nullopt;
    } catch (const engine::Json::exception& error) {
        engine::LogError("[GdprLocalization] {}: {}", resourcePath, error.what());
        return std::nullopt;
    }
}

} // namespace gulpo
