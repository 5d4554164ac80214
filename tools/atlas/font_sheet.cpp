/*
 * Builds bitmap fonts from a folder of SVGs or from a font file. Both ways fill the same map from
 * code point to glyph, and Arrange then lays the glyphs out in rows on one sheet and writes the
 * matching table. The sheet remains a drawing in points, so the one table serves every scale it is
 * rasterised at.
 */
#include "font_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include <cairo-ft.h>
#include <nlohmann/json.hpp>

namespace atlas {
namespace {

// In points.
constexpr int SHEET_WIDTH = 256;
// Kept free between glyphs and along the border of the sheet.
constexpr int GAP = 2;
// How far the dark edge reaches beyond a glyph's outline.
constexpr double EDGE = 1.5;

struct Glyph {
    Drawing drawing;
    double advance = 0;
    int offsetX = 0; // from the pen, which is at the top of the line
    int offsetY = 0;
};

using Glyphs = std::map<std::uint32_t, Glyph>;

// Rows are filled from left to right in the order of the code points, so the order in which a
// folder lists its files has no influence on the sheet.
FontSheet Arrange(const Glyphs& glyphs, int lineHeight) {
    nlohmann::json table{{"lineHeight", lineHeight}};
    std::vector<std::pair<Box, Drawing>> placed;
    Box cell{GAP, GAP, 0, 0};
    int bottom = 0;
    for (const auto& [codePoint, glyph] : glyphs) {
        // A blank such as the space gets a cell of no size, yet it stays in the table because text
        // needs its advance.
        const bool blank = glyph.drawing.Rasterize(1).InkBounds().width == 0;
        const Size size = blank ? Size{} : glyph.drawing.size;
        // With a gap of 2, a glyph 20 wide still fits at x = 234, since 234 + 20 + 2 = 256, but at
        // 235 it starts a new row.
        if (cell.x + size.width + GAP > SHEET_WIDTH) {
            cell = {GAP, bottom};
        }
        cell = {cell.x, cell.y, size.width, size.height};
        placed.emplace_back(cell, glyph.drawing);
        table["glyphs"].push_back({{"codePoint", codePoint},
                                   {"frame", {cell.x, cell.y, cell.width, cell.height}},
                                   {"offset", {glyph.offsetX, glyph.offsetY}},
                                   {"advance", glyph.advance}});
        cell.x += size.width + GAP;
        // The lowest edge so far, gap included, so that the next row clears the tallest glyph
        // above it.
        bottom = std::max(bottom, cell.y + size.height + GAP);
    }

    // The glyphs are captured by value because the function outlives this call. Saving and
    // restoring the pen keeps one glyph's shift from adding to the next.
    const auto draw = [placed](cairo_t* pen) {
        for (const auto& [place, drawing] : placed) {
            cairo_save(pen);
            cairo_translate(pen, place.x, place.y);
            drawing.draw(pen);
            cairo_restore(pen);
        }
    };
    return {{{SHEET_WIDTH, bottom}, draw, true}, table.dump()};
}

// Used for measuring and for drawing alike. Without hinting, outlines and advances grow evenly
// with the scale, so a box measured at scale 1 also fits at 4.
void SelectFont(cairo_t* pen, cairo_font_face_t* face, double em) {
    cairo_font_options_t* unhinted = cairo_font_options_create();
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(pen, unhinted);
    cairo_font_options_destroy(unhinted);
    cairo_set_font_face(pen, face);
    cairo_set_font_size(pen, em);
}

// Measures a glyph, chooses a box of whole points that holds it with its edge, and returns a
// function that draws it into that box.
Glyph OutlinedGlyph(cairo_font_face_t* face, double em, unsigned long index) {
    const Picture scratch({1, 1});
    SelectFont(scratch.pen(), face, em);
    cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t ink{};
    cairo_glyph_extents(scratch.pen(), &glyph, 1, &ink);

    // Both round outwards after making room for the edge: ink from 1.2 to 11.2 gives left =
    // floor(-0.3) = -1 and right = ceil(12.7) = 13, so a width of 14.
    const auto roundDown = [](double value) { return static_cast<int>(std::floor(value - EDGE)); };
    const auto roundUp = [](double value) { return static_cast<int>(std::ceil(value + EDGE)); };
    const int left = roundDown(ink.x_bearing);
    const int top = roundDown(ink.y_bearing);
    const Size size{roundUp(ink.x_bearing + ink.width) - left, roundUp(ink.y_bearing + ink.height) - top};

    // Moves the glyph's origin so that the box starts at (0, 0); a left of -1 puts the origin at x
    // = 1.
    glyph = {index, -static_cast<double>(left), -static_cast<double>(top)};
    const auto draw = [=](cairo_t* pen) {
        SelectFont(pen, face, em);
        cairo_glyph_path(pen, &glyph, 1);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(pen, 2 * EDGE);
        cairo_set_source_rgb(pen, 0.25, 0.19, 0.11);
        // A stroke runs along the middle of the outline, hence the double width. The path is kept
        // for the white fill, which then covers the inner half of the stroke.
        cairo_stroke_preserve(pen);
        cairo_set_source_rgb(pen, 1, 1, 1);
        cairo_fill(pen);
    };
    // The baseline lies one em below the top of the line, and top is counted from the baseline: an
    // em of 32 and a top of -24 give an offset of 8.
    return {{size, draw}, ink.x_advance + EDGE, left, static_cast<int>(em) + top};
}

} // namespace

FontSheet FontFromSvgs(const std::filesystem::path& folder) {
    // These characters may draw nothing; for any other, an empty SVG is an error.
    constexpr std::u32string_view BLANKS = U" \u00A0\u202F";
    Glyphs glyphs;
    int lineHeight = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (const std::string name = entry.path().stem(); !name.starts_with('_')) {
            // "0041" becomes 0x41, the letter A; a name that does not begin with a hexadecimal
            // number makes stoul throw.
            const auto codePoint = static_cast<char32_t>(std::stoul(name, nullptr, 16));
            const Drawing drawing =
                LoadSvg(entry, BLANKS.find(codePoint) == BLANKS.npos ? Ink::Required : Ink::Optional);
            glyphs[codePoint] = {drawing, static_cast<double>(drawing.size.width)};
            lineHeight = std::max(lineHeight, drawing.size.height);
        }
    }
    return Arrange(glyphs, lineHeight);
}

FontSheet FontFromTypeface(const std::filesystem::path& file, double em) {
    // Cairo may use the face until the program ends, so it is never closed.
    FT_Library library = nullptr;
    FT_Face typeface = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &typeface) != 0) {
        throw std::runtime_error(file.string() + ": it is not a font");
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(typeface, 0);

    Glyphs glyphs;
    for (std::uint32_t codePoint = ' '; codePoint <= 0xFF; ++codePoint) {
        // Index 0 means that the font lacks the character, which is then left out of the table.
        if (const FT_UInt index = FT_Get_Char_Index(typeface, codePoint)) {
            glyphs[codePoint] = OutlinedGlyph(face, em, index);
        }
    }
    return Arrange(glyphs, static_cast<int>(em * 1.25));
}

} // namespace atlas
