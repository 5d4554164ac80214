// Turns the SVG art into the atlases, the bitmap fonts and the window's icon. The build runs it.

#include <cstdio>
#include <exception>

#include "font_sheet.h"
#include "packer.h"

namespace {

namespace fs = std::filesystem;

constexpr double BIG_FONT_EM = 32;
constexpr double ICON_PIXELS = 256;

/// Every SVG is an element named by its path, apart from the score font's glyphs and the libraries of shared parts,
/// whose names start with an underscore.
atlas::Elements LoadElements(const fs::path& art) {
    atlas::Elements elements;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        const fs::path& file = entry.path();
        const std::string name = file.lexically_relative(art).replace_extension();
        if (file.extension() == ".svg" && !file.filename().string().starts_with('_') &&
            !name.starts_with("Font_Score/")) {
            elements[name] = atlas::LoadSvg(file, name == "Empty" ? atlas::Ink::Optional : atlas::Ink::Required);
        }
    }
    return elements;
}

void Build(const fs::path& sources, const fs::path& typeface, const fs::path& output) {
    atlas::Elements game = LoadElements(sources / "Art");
    const atlas::FontSheet scoreFont = atlas::FontFromSvgs(sources / "Art/Font_Score");
    const atlas::FontSheet bigFont = atlas::FontFromTypeface(typeface, BIG_FONT_EM);
    game["Font_Score"] = scoreFont.drawing;

    const fs::path atlases = output / "Atlases";
    fs::create_directories(atlases);
    const atlas::Drawing icon = atlas::LoadSvg(sources / "Icon/gulpo.svg", atlas::Ink::Required);
    icon.Rasterize(ICON_PIXELS / icon.size.width).SavePng(output / "Icon.png");
    atlas::WriteText(atlases / "Font_Score.json", scoreFont.table);
    atlas::WriteText(atlases / "Font_Big.json", bigFont.table);

    // The build takes the file that is written last as the sign that all of them are up to date.
    for (const int scale : {4, 2, 1}) {
        atlas::WriteAtlas({{"Font_Big", bigFont.drawing}}, scale, atlases / "Font_Big");
        atlas::WriteAtlas(game, scale, atlases / "Game");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: gulpo-atlas ASSET_SOURCES TYPEFACE OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        Build(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gulpo-atlas: %s\n", error.what());
        return 1;
    }
}
