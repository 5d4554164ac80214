/*
 * Holds the layout values that depend on a language's script. They start out in the alphabetic
 * style, and SetupLanguage overwrites them with one of two fixed styles, chosen by the language's
 * tag. Code that has copied a value must read it again after a change of language.
 */
#include "core/text/defines.h"

#include "core/text/languages.h"
#include "platform/runtime/process_state.h"

namespace gulpo {

namespace {

struct ScriptStyle {
    engine::Vec2 buttonTextOffset;
    float lineSpacing;
    float statsSpacing;
    float creditsSpacing;
    float creditsSubSpacing;
    float headerOffsetY;
};

// With GUI_SPACING at 5, creditsSpacing is 2 * 5 = 10 here and 3 * 5 = 15 in the other style.
constexpr ScriptStyle ALPHABETIC{.buttonTextOffset{0, 2},
                                 .lineSpacing = 0.8f,
                                 .statsSpacing = 0,
                                 .creditsSpacing = 2 * Defines::GUI_SPACING,
                                 .creditsSubSpacing = 2,
                                 .headerOffsetY = 0};

constexpr ScriptStyle EAST_ASIAN{.buttonTextOffset{0, 0},
                                 .lineSpacing = 1,
                                 .statsSpacing = Defines::GUI_SPACING,
                                 .creditsSpacing = 3 * Defines::GUI_SPACING,
                                 .creditsSubSpacing = 6,
                                 .headerOffsetY = -3};

/// Chinese, Japanese and Korean.
bool IsEastAsian(std::string_view tag) {
    // The prefix covers both "zh-Hans" and "zh-Hant"; Japanese and Korean have one tag each.
    return tag.starts_with("zh") || tag == "ja" || tag == "ko";
}

} // namespace

engine::Font* Defines::font = engine::Resettable(font);
float Defines::CLIPPED_GUI_WIDTH = engine::Resettable(CLIPPED_GUI_WIDTH);

engine::Vec2 Defines::buttonTextOffset = engine::Resettable(buttonTextOffset, ALPHABETIC.buttonTextOffset);
float Defines::lineSpacing = engine::Resettable(lineSpacing, ALPHABETIC.lineSpacing);
float Defines::statsSpacing = engine::Resettable(statsSpacing, ALPHABETIC.statsSpacing);
float Defines::creditsSpacing = engine::Resettable(creditsSpacing, ALPHABETIC.creditsSpacing);
float Defines::creditsSubSpacing = engine::Resettable(creditsSubSpacing, ALPHABETIC.creditsSubSpacing);
float Defines::headerOffsetY = engine::Resettable(headerOffsetY, ALPHABETIC.headerOffsetY);

void Defines::SetupLanguage(std::string_view language) {
    // LanguageTag gives "en" for an unlisted name, so such a name gets the alphabetic style.
    const ScriptStyle& style = IsEastAsian(LanguageTag(language)) ? EAST_ASIAN : ALPHABETIC;
    buttonTextOffset = style.buttonTextOffset;
    lineSpacing = style.lineSpacing;
    statsSpacing = style.statsSpacing;
    creditsSpacing = style.creditsSpacing;
    creditsSubSpacing = style.creditsSubSpacing;
    headerOffsetY = style.headerOffsetY;
}

} // namespace gulpo
