/*
 * Turns a finger's route into text and back, and finds its place at any frame. `PlaceAt` needs at
 * least one waypoint and needs them in rising order of frame, because it searches by halving.
 */
#include "support/route.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace gulpo::test {

Route Route::Parse(std::string_view text) {
    Route route;
    std::istringstream stream{std::string(text)};
    Waypoint waypoint{};
    char separator = 0;
    while (stream >> waypoint.frame >> separator >> waypoint.place.x >> separator >> waypoint.place.y) {
        route.waypoints.push_back(waypoint);
    }
    // The loop ends on a failed read. Only at the end of the text does that mean success; a stray
    // word stops it earlier.
    if (!stream.eof() || route.waypoints.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a route", text));
    }
    return route;
}

std::string Route::ToString() const {
    std::string text;
    for (const auto& [frame, place] : waypoints) {
        text += fmt::format("{}{}:{:.0f},{:.0f}", text.empty() ? "" : " ", frame, place.x, place.y);
    }
    return text;
}

engine::Vec2 Route::PlaceAt(int frame) const {
    const auto next = std::ranges::upper_bound(waypoints, frame, {}, &Waypoint::frame);
    if (next == waypoints.begin()) {
        return next->place;
    }
    const Waypoint& last = *std::prev(next);
    if (next == waypoints.end()) {
        return last.place;
    }
    // `next` lies strictly after `frame`, so the divisor is above 0. Between x 100 at frame 10 and
    // x 200 at frame 20, frame 15 gives 0.5 and x 150.
    const float progress = static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame);
    return last.place + (next->place - last.place) * progress;
}

} // namespace gulpo::test
