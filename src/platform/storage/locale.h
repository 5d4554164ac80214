#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A language and where it is spoken.
struct Locale {
    std::string language = "en"; // ISO 639, lower case
    std::string region{};        // ISO 3166, upper case; may be empty

    /// Reads "pt_PT", "pt-PT", "de_DE.UTF-8@euro" or "ja". "C" and whatever else names no language is English.
    static Locale Parse(std::string_view text);

    /// "pt_PT", or "ja" without a region.
    std::string name() const;

    /// "German", "ChineseSimplified", ... or "Unknown".
    std::string_view englishLanguageName() const;

    bool operator==(const Locale&) const = default;
};

} // namespace engine
