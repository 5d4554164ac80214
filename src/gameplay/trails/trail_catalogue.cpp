/*
 * Turns the JSON catalogue into a list of trail entries, reading each price text as one of three
 * ways to win a trail. Only a price in diamonds makes a trail unlockable; the other two get a
 * negative marker as their price.
 */
#include "gameplay/trails/trail_catalogue.h"

#include <string>

#include <fmt/core.h>

#include "core/utility/parse_number.h"
#include "gameplay/trails/trail_data.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/storage/json.h"

namespace gulpo {
namespace {

constexpr std::string_view CATALOGUE = "Data/Trails";

/// A price is "FACEBOOK", "ACHIEVEMENT_" and the name of an achievement, or a number of diamonds.
TrailInfo ReadEntry(const std::string& trailId, const std::string& price) {
    if (price == "FACEBOOK") {
        return {.trailId = trailId, .price = TrailData::FACEBOOK_PRICE};
    }
    if (price.find("ACHIEVEMENT") != std::string::npos) {
        // Only the first underscore splits the text, so "ACHIEVEMENT_A_B" gives the name "A_B".
        return {.trailId = trailId,
                .price = TrailData::ACHIEVEMENT_PRICE,
                .achievementId = price.substr(price.find('_') + 1)};
    }
    if (const std::optional<int> diamonds = ParseInt(price)) {
        return {.trailId = trailId, .unlockable = true, .price = *diamonds};
    }
    throw engine::Error(fmt::format("{}: {} has the price '{}'", CATALOGUE, trailId, price));
}

} // namespace

std::vector<TrailInfo> ReadTrailCatalogue() {
    try {
        const engine::Json catalogue = engine::Json::parse(engine::Assets::RequireText(CATALOGUE));
        std::vector<TrailInfo> trails;
        for (const auto& entry : catalogue.at("Trails").items()) {
            trails.push_back(ReadEntry(entry.key(), entry.value().at("price").get<std::string>()));
        }
        return trails;
    } catch (const engine::Json::exception& error) {
        throw engine::Error(fmt::format("{}: {}", CATALOGUE, error.what()));
    }
}

} // namespace gulpo
