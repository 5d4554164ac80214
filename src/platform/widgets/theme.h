#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/slice_sprite.h"

namespace engine {

class Font;

/// The look of every widget, which the game supplies in "Widgets/Theme". Strings name atlas elements.
struct Theme {
    /// A nine-slice.
    struct Plate {
        std::string element;
        Insets insets;
    };

    /// One sprite of a picture that is put together from several.
    struct Piece {
        std::string element;
        Vec2 position;
        float scale = 1;
    };

    /// Loads the theme, its atlas and its font on first use, which must come after the screen's resolution level has
    /// been chosen. Throws `StartupError` when one of them is missing.
    static const Theme& instance();

    Theme();

    Font* font = nullptr;
    std::string clickSound;

    Plate sheet;
    Plate header;
    Plate button;
    Plate panel; // white, for tinting

    std::string closeIcon;
    std::string nextIcon;
    std::string starIcon;
    std::string boardIcon;
    std::string achievementIcon;

    /// Peeks over a sheet's header. Back to front, around the middle of the sheet's upper edge.
    std::vector<Piece> mascot;
    float mascotHeight = 0;

    Color backdropColor;
    Color textColor;
    Color faintTextColor;
    Color lightTextColor; // on headers and buttons
    Color panelColor;
    Color selectedColor;
    Color highlightColor; // the player's own row
    Color accentColor;
};

} // namespace engine
