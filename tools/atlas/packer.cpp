#include "packer.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

namespace atlas {
namespace {

constexpr int LARGEST_SIDE = 4096;

/// Edge pixels are repeated this often around each element, so that filtering never reaches a neighbour.
constexpr int EXTRUSION = 1;

/// How much room a packing wastes depends on the order of the pieces, so many orders are tried.
constexpr int PACKING_ATTEMPTS = 1000;
constexpr unsigned BLUR_PERCENT = 15;

/// A sheet is saved in bands of rows, which the game decodes side by side.
constexpr int BANDS = 8;

struct Piece {
    std::string name;
    Size points;
    Picture picture;
    Box kept;
};

/// The ink and one transparent pixel around it, which gives the element a smooth edge.
Box Trim(const Picture& picture) {
    const Box ink = picture.InkBounds();
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    const int right = std::min(ink.x + ink.width + 1, picture.size().width);
    const int bottom = std::min(ink.y + ink.height + 1, picture.size().height);
    return {left, top, right - left, bottom - top};
}

std::vector<Piece> Rasterize(const Elements& elements, int scale) {
    std::vector<Piece> pieces;
    for (const auto& [name, drawing] : elements) {
        Picture picture = drawing.Rasterize(scale);
        const Box kept = drawing.keepsMargins ? Box{0, 0, picture.size().width, picture.size().height} : Trim(picture);
        pieces.push_back({name, drawing.size, std::move(picture), kept});
    }
    return pieces;
}

/// Tries to place the rectangles in a square: the tallest first, but with their heights blurred by chance.
bool TryToPack(std::vector<stbrp_rect>& places, int side, std::mt19937& chance) {
    std::multimap<std::size_t, stbrp_rect*, std::greater<>> order;
    for (stbrp_rect& place : places) {
        order.emplace(static_cast<std::size_t>(place.h) * (100 + chance() % BLUR_PERCENT), &place);
    }
    std::vector<stbrp_node> nodes(LARGEST_SIDE);
    stbrp_context context{};
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return std::ranges::all_of(order,
                               [&](const auto& next) { return stbrp_pack_rects(&context, next.second, 1) != 0; });
}

/// Places the rectangles in the smallest square that holds them, and returns that without its empty rows.
Size Pack(std::vector<stbrp_rect>& places, const std::string& name) {
    std::mt19937 chance; // the same sequence in every build
    for (int side = 256; side <= LARGEST_SIDE; side *= 2) {
        for (int attempt = 0; attempt < PACKING_ATTEMPTS; ++attempt) {
            if (TryToPack(places, side, chance)) {
                const auto bottom = [](const stbrp_rect& place) { return place.y + place.h; };
                return {side, bottom(std::ranges::max(places, {}, bottom))};
            }
        }
    }
    throw std::runtime_error(fmt::format("{} does not fit in {} x {} pixels", name, LARGEST_SIDE, LARGEST_SIDE));
}

} // namespace

void WriteAtlas(const Elements& elements, int scale, const std::filesystem::path& base) {
    const std::string name = fmt::format("{}_Scale{}", base.string(), scale);
    const std::vector<Piece> pieces = Rasterize(elements, scale);

    std::vector<stbrp_rect> places(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        places[i].w = pieces[i].kept.width + 2 * EXTRUSION;
        places[i].h = pieces[i].kept.height + 2 * EXTRUSION;
    }
    Picture sheet(Pack(places, name));

    nlohmann::json table{{"width", sheet.size().width}, {"height", sheet.size().height}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const int x = places[i].x + EXTRUSION;
        const int y = places[i].y + EXTRUSION;
        sheet.Paste(piece.picture, piece.kept, x, y, EXTRUSION);
        table["elements"][piece.name] = {{"frame", {x, y, piece.kept.width, piece.kept.height}},
                                         {"offset", {piece.kept.x, piece.kept.y}},
                                         {"size", {piece.points.width, piece.points.height}}};
    }
    const int bandHeight = (sheet.size().height + BANDS - 1) / BANDS;
    for (int top = 0; top < sheet.size().height; top += bandHeight) {
        const std::filesystem::path file = fmt::format("{}_Band{}.png", name, top / bandHeight);
        sheet.SaveBandPng(file, top, std::min(bandHeight, sheet.size().height - top));
        table["bands"].push_back({{"file", file.filename().string()}, {"top", top}});
    }
    WriteText(name + ".json", table.dump());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    if (!(std::ofstream(file) << text << std::endl)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace atlas
