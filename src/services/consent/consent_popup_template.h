#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/consent/localization_settings.h"

namespace gulpo {

/// What the consent popup is made from. Its colours and plates are those of every sheet.
struct ConsentPopupTemplate {
    /// Nothing when the template or its table of texts is missing, or cannot be read.
    static std::optional<ConsentPopupTemplate> Load(std::string_view resourcePath);

    std::string localizationCsv;
    std::vector<FontOverride> fontOverrides{};
    int messageFontSize = 0;
    int ageFontSize = 0;
};

} // namespace gulpo
