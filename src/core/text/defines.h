#pragma once

#include <array>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace engine {
class Font;
}

namespace gulpo {

/// The game-wide constants and the style of its screens. Font sizes are in tenths of a point.
class Defines {
public:
    Defines() = delete;

    /// Records that a build below this one saved are wiped at start-up.
    static constexpr int DELETE_BEFORE_BUILD = 20;

    static constexpr float SOUND_VOLUME = 1;
    static constexpr float MUSIC_VOLUME = 1;

    static constexpr int DIAMONDS_PER_CHARACTER = 100;
    static constexpr int DIAMONDS_PER_SHARE = 10;

    /// A cell is 40 world units.
    static constexpr float SCORE_PER_CELL = 2;
    static constexpr float CELLS_PER_LEVEL = 50;

    /// The font of all texts; null until the loading page has loaded it.
    static engine::Font* font;

    static constexpr int buttonFontSize = 220;
    static constexpr int buttonExtraFontSize = 300;
    static constexpr int headerFontSize = 300;
    static constexpr int textFontSize = 220;
    static constexpr int textFontSizeSmall = 180;
    static constexpr int textFontSizeBig = 260;
    static constexpr int statsFontSize = 175;
    static constexpr int medalBannerTextFontSize = 125;

    static constexpr engine::Color buttonTextColor = engine::ColorFromHex(0xFDFFC6);
    static constexpr engine::Color headerTextColor = engine::ColorFromHex(0xFDFFC6);
    static constexpr engine::Color headerShadowColor = engine::ColorFromHex(0x5F8001);
    static constexpr engine::Color textColor = engine::ColorFromHex(0x143B1C);
    static constexpr engine::Color textHighlightColor = engine::ColorFromHex(0xFFC63D);
    static constexpr engine::Color graphColor = engine::ColorFromHex(0xF27F00);
    static constexpr engine::Color messageHeaderColor = engine::ColorFromHex(0xF27F00);
    static constexpr engine::Color messageColor = engine::ColorFromHex(0xFFFD3D);
    static constexpr engine::Color TEXT_GAME_OVER_HIGHLIGHT_COLOR = engine::ColorFromHex(0xE4464C);
    static constexpr engine::Color CREDIT_TEXT_COLOR = engine::ColorFromHex(0xF27900);
    static constexpr engine::Color URL_TEXT_COLOR = engine::ColorFromHex(0x143B1C);

    /// By `SplatterColors`, up to `Purple`.
    static constexpr std::array<engine::Color, 5> SPLATTER_COLORS{
        engine::ColorFromHex(0xCC0115), engine::ColorFromHex(0x1ECC01), engine::ColorFromHex(0x0152CC),
        engine::ColorFromHex(0xECE903), engine::ColorFromHex(0xD004CE)};

    static constexpr engine::Vec2 headerShadowOffset{0, -4};
    static constexpr engine::Color shadowColor = engine::BLACK;
    static constexpr float shadowAlpha = 0.4f;
    static constexpr float shadowOffsetX = 0;
    static constexpr float shadowOffsetY = -10;

    static constexpr float trailSelectorScale = 1;

    /// The unit of every screen's margins and gaps, in points.
    static constexpr float GUI_SPACING = 5;

    /// The width of the column to which the trail selector is clipped; set at start-up.
    static float CLIPPED_GUI_WIDTH;

    /// Chinese, Japanese and Korean fill their lines to the top, so these differ by language.
    static engine::Vec2 buttonTextOffset;
    static float lineSpacing;
    static float statsSpacing;
    static float creditsSpacing;
    static float creditsSubSpacing;
    static float headerOffsetY;

    /// Sets them for a language's file name.
    static void SetupLanguage(std::string_view language);
};

} // namespace gulpo
