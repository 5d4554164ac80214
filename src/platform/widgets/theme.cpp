/*
 * Fills the one shared Theme from the game's JSON asset, on the first call of `instance`. The
 * constructor loads the atlas and the font that the file names, then copies out plates, icons,
 * mascot and colours. Whatever throws on the way leaves no half-filled theme behind, since the
 * constructor does not complete.
 */
#include "platform/widgets/theme.h"

#include <array>

#include "platform/render/atlas.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/json.h"
#include "platform/text/font.h"

namespace engine {
namespace {

Theme::Plate ReadPlate(const Json& json) {
    // The file lists the insets clockwise from the top, so [1, 2, 3, 4] has 2 on the right and 4
    // on the left.
    const auto [top, right, bottom, left] = json.at("insets").get<std::array<float, 4>>();
    return {json.at("element"), {top, right, bottom, left}};
}

// Throws on a malformed colour instead of falling back to a default, and quotes the value so that
// it can be found in the file.
Color ReadColor(const Json& json) {
    if (const auto color = ParseColor(json.get<std::string>())) {
        return *color;
    }
    throw Error("The widgets' theme has a malformed colour: " + json.dump());
}

} // namespace

const Theme& Theme::instance() {
    return Singleton<Theme>::Get();
}

Theme::Theme() {
    const Json json = Json::parse(Assets::RequireText("Widgets/Theme"));
    AtlasManager::instance().LoadAtlas(json.at("atlas").get<std::string>());
    font = Font::Load(json.at("font").get<std::string>());
    if (!font) {
        throw StartupError("The game's font is missing; build or install the game again.");
    }
    clickSound = json.at("clickSound");

    // `at` throws when a key is missing, so each plate, icon and colour read here has to be in the
    // file.
    const Json& plates = json.at("plates");
    sheet = ReadPlate(plates.at("sheet"));
    header = ReadPlate(plates.at("header"));
    button = ReadPlate(plates.at("button"));
    panel = ReadPlate(plates.at("panel"));

    const Json& icons = json.at("icons");
    closeIcon = icons.at("close");
    nextIcon = icons.at("next");
    starIcon = icons.at("star");
    boardIcon = icons.at("board");
    achievementIcon = icons.at("achievement");

    mascotHeight = json.at("mascot").at("height");
    // The order in the file is kept, and it decides which piece covers which: later ones lie in
    // front.
    for (const Json& piece : json.at("mascot").at("pieces")) {
        mascot.push_back(
            {piece.at("element"), {piece.at("x").get<float>(), piece.at("y").get<float>()}, piece.at("scale")});
    }

    const Json& colors = json.at("colors");
    backdropColor = ReadColor(colors.at("backdrop"));
    textColor = ReadColor(colors.at("text"));
    faintTextColor = ReadColor(colors.at("faintText"));
    lightTextColor = ReadColor(colors.at("lightText"));
    panelColor = ReadColor(colors.at("panel"));
    selectedColor = ReadColor(colors.at("selected"));
    highlightColor = ReadColor(colors.at("highlight"));
    accentColor = ReadColor(colors.at("accent"));
}

} // namespace engine
