#include "search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "gameplay/gizmos/gizmo_math.h"
#include "support/game_harness.h"

namespace gulpo::routes {
namespace {

using engine::Vec2;
using test::Route;

constexpr Vec2 START = test::GameHarness::THUMB;

// Every few frames, a tick, the finger is on a spot of a grid that is this many points fine.
constexpr int FRAMES_PER_TICK = 3;
constexpr float GRID = 8;

// What a thumb keeps away from, in world units.
constexpr float SIDE_MARGIN = 16;
constexpr float BOTTOM_MARGIN = 48;

/// A frame costs e times more for each time that it has this much less room, so the tightest ones decide.
constexpr double ROOM_PER_E = 2.5;

/// Of the ways to a spot only the cheapest so far are played out.
constexpr std::size_t WAYS_TRIED = 5;

/// The room that a route may give up for having fewer waypoints.
constexpr float STRAIGHTENING_TOLERANCE = 0.25f;

constexpr double UNREACHED = std::numeric_limits<double>::infinity();

double CostOf(float room) {
    return std::exp((Course::AMPLE_ROOM - room) / ROOM_PER_E) - 1;
}

/// Goes through the course tick by tick, and keeps for every spot the cheapest way to be there, together with what the
/// monsters have done about that way.
class GridSearch {
public:
    GridSearch(const Course& course, float fingerSpeed);

    Route Run();

private:
    struct Way {
        double cost = UNREACHED;
        Course::Reactions reactions;
    };

    void LayOutSpots();
    void LinkSpots(float stride);
    int Reach(int spot, int tick);
    double PlayTick(int tick, Vec2 from, Vec2 to, Course::Reactions& reactions) const;
    Route TraceBack() const;

    const Course& _course;
    std::vector<Vec2> _spots;
    std::vector<std::vector<int>> _neighbours; // a spot is its own too

    std::vector<Way> _ways;
    std::vector<Way> _nextWays;
    std::vector<std::vector<int>> _cameFrom; // by tick and spot

    // Kept only for their memory.
    std::vector<std::pair<double, int>> _origins;
    Course::Reactions _reactions;
};

GridSearch::GridSearch(const Course& course, float fingerSpeed) : _course(course) {
    LayOutSpots();
    LinkSpots(fingerSpeed * static_cast<float>(FRAMES_PER_TICK * test::HeadlessEngine::FRAME_TIME));
    _ways.resize(_spots.size());
    _nextWays.resize(_spots.size());
    _ways[std::ranges::find(_spots, START) - _spots.begin()] = {0, Course::Reactions(course.reactorCount)};
}

void GridSearch::LayOutSpots() {
    const Vec2 half = _course.screenSize / 2.0f;
    const Vec2 low(SIDE_MARGIN / _course.unitsPerPoint - half.x, BOTTOM_MARGIN / _course.unitsPerPoint - half.y);
    const Vec2 high(-low.x, half.y / 3);
    const glm::ivec2 first(glm::ceil((low - START) / GRID));
    const glm::ivec2 last(glm::floor((high - START) / GRID));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            _spots.push_back(START + GRID * Vec2(column, row));
        }
    }
}

void GridSearch::LinkSpots(float stride) {
    for (const Vec2& spot : _spots) {
        std::vector<int>& neighbours = _neighbours.emplace_back();
        for (int other = 0; other < std::ssize(_spots); ++other) {
            if (glm::distance(spot, _spots[other]) <= stride) {
                neighbours.push_back(other);
            }
        }
    }
}

Route GridSearch::Run() {
    for (int tick = 0; tick * FRAMES_PER_TICK < _course.frameCount(); ++tick) {
        const bool mayChangeHeight = (tick - 1) * FRAMES_PER_TICK >= _course.steadyFrom;
        std::vector<int>& cameFrom = _cameFrom.emplace_back(_spots.size());
        for (int spot = 0; spot < std::ssize(_spots); ++spot) {
            _nextWays[spot].cost = UNREACHED;
            if (_spots[spot] == START || (tick > 0 && (mayChangeHeight || _spots[spot].y == START.y))) {
                cameFrom[spot] = Reach(spot, tick);
            }
        }
        _ways.swap(_nextWays);
    }
    return TraceBack();
}

/// Finds the way that is on the spot at that tick, and gives the spot where it was at the tick before.
int GridSearch::Reach(int spot, int tick) {
    _origins.clear();
    for (const int from : _neighbours[spot]) {
        if (_ways[from].cost < UNREACHED) {
            // Moving costs a trifle, so that a finger with ample room rests.
            _origins.emplace_back(_ways[from].cost + SquaredLength(_spots[spot] - _spots[from]) / (GRID * GRID), from);
        }
    }
    const auto tried = _origins.begin() + static_cast<int>(std::min(WAYS_TRIED, _origins.size()));
    std::partial_sort(_origins.begin(), tried, _origins.end());

    Way& best = _nextWays[spot];
    int bestFrom = 0;
    for (auto origin = _origins.begin(); origin != tried && origin->first < best.cost; ++origin) {
        const auto [costSoFar, from] = *origin;
        _reactions = _ways[from].reactions;
        const double cost = costSoFar + PlayTick(tick, _spots[from], _spots[spot], _reactions);
        if (cost < best.cost) {
            best.cost = cost;
            best.reactions.swap(_reactions);
            bestFrom = from;
        }
    }
    return bestFrom;
}

/// The cost of the frames that lead up to the tick.
double GridSearch::PlayTick(int tick, Vec2 from, Vec2 to, Course::Reactions& reactions) const {
    double cost = 0;
    Vec2 before = from;
    for (int step = 1; step <= FRAMES_PER_TICK; ++step) {
        const int frame = (tick - 1) * FRAMES_PER_TICK + step;
        const Vec2 finger = from + (to - from) * (static_cast<float>(step) / FRAMES_PER_TICK);
        if (frame >= 0) {
            cost += CostOf(_course.Advance(frame, before, finger, reactions));
        }
        before = finger;
    }
    return cost;
}

Route GridSearch::TraceBack() const {
    // A finger that ends lower than it began would not have reached the finish line yet.
    const auto finalCost = [this](int spot) { return _spots[spot].y >= START.y ? _ways[spot].cost : UNREACHED; };
    int spot = 0;
    for (int other = 0; other < std::ssize(_spots); ++other) {
        spot = finalCost(other) < finalCost(spot) ? other : spot;
    }

    Route route;
    route.waypoints.resize(_cameFrom.size());
    for (auto tick = static_cast<int>(_cameFrom.size()) - 1; tick >= 0; --tick) {
        route.waypoints[tick] = {tick * FRAMES_PER_TICK, _spots[spot]};
        spot = _cameFrom[tick][spot];
    }
    return route;
}

/// Drops every waypoint that the route's room does not need. A short cut is never faster than the way round.
Route Straighten(Route route, const Course& course) {
    const float wantedRoom = course.RoomAlong(route) - STRAIGHTENING_TOLERANCE;
    for (std::size_t sizeBefore = 0; sizeBefore != route.waypoints.size();) {
        sizeBefore = route.waypoints.size();
        for (int index = static_cast<int>(sizeBefore) - 2; index > 0; --index) {
            Route shorter = route;
            shorter.waypoints.erase(shorter.waypoints.begin() + index);
            const bool keepsHeight = shorter.PlaceAt(course.steadyFrom).y == START.y;
            if (keepsHeight && course.RoomAlong(shorter) >= wantedRoom) {
                route = std::move(shorter);
            }
        }
    }
    return route;
}

} // namespace

Route FindRoute(const Course& course, float fingerSpeed) {
    return Straighten(GridSearch(course, fingerSpeed).Run(), course);
}

} // namespace gulpo::routes
