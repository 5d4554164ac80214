/*
 * Proves that the challenges can be cleared, by playing stored finger routes through every one of
 * the EASY, HARD and SPEED sets. Each route is first checked for a proper start, a speed within
 * the limit and places on the screen, and then followed in the running game. A second test reads
 * the catalogue without playing, and checks that each list of contraptions fills its challenge up
 * to the finish. That matters to the first test: a contraption picked at random could make a
 * stored route fail.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "contraptions/challenges/challenge_catalogue.h"
#include "contraptions/challenges/challenges_data.h"
#include "contraptions/contraptions_manager.h"
#include "gameplay/core.h"
#include "gameplay/game/challenge_script.h"
#include "platform/device/screen.h"
#include "support/challenge_player.h"

namespace gulpo::test {
namespace {

/// By challenge id. `gulpo-routes --save` writes the file; see docs/CHALLENGES.md.
std::map<std::string, Route> ReadRoutes(const std::string& wantedSetId) {
    std::map<std::string, Route> routes;
    std::ifstream file(TEST_DATA "/challenge_routes.txt");
    // Each line holds the set, the challenge and then the route; getline takes the rest of the
    // line because a route contains spaces of its own or may, and the loop ends at the first line
    // without all three.
    for (std::string setId, challengeId, route; file >> setId >> challengeId && std::getline(file, route);) {
        if (setId == wantedSetId) {
            routes.emplace(challengeId, Route::Parse(route));
        }
    }
    return routes;
}

// The longest step between two neighbouring frames, divided by the time of a frame to give a
// distance per second. The route needs at least one waypoint, since the last one sets the number
// of frames.
float TopSpeed(const Route& route) {
    float perFrame = 0;
    for (int frame = 0; frame < route.waypoints.back().frame; ++frame) {
        perFrame = std::max(perFrame, glm::distance(route.PlaceAt(frame), route.PlaceAt(frame + 1)));
    }
    return perFrame / static_cast<float>(HeadlessEngine::FRAME_TIME);
}

/// A route runs straight between its waypoints, and the screen is convex.
bool StaysOnScreen(const Route& route) {
    const engine::Vec2 half = engine::Screen::size() / 2.0f;
    return std::ranges::all_of(route.waypoints, [&](const Route::Waypoint& waypoint) {
        // Places are measured from the middle of the screen, so each coordinate may reach half the
        // size either way.
        return glm::all(glm::lessThanEqual(glm::abs(waypoint.place), half));
    });
}

class ChallengeSetJourney : public testing::TestWithParam<std::string> {};

TEST_P(ChallengeSetJourney, IsClearedFromFirstToLastByTouchAlone) {
    const std::map<std::string, Route> routes = ReadRoutes(GetParam());
    ChallengePlayer player(ReturningPlayer());
    const ChallengesData& data = ChallengesData::instance();

    for (const auto& challenge : data.GetChallengeSet(GetParam())->challenges) {
        SCOPED_TRACE("challenge " + challenge->challengeId);
        ASSERT_TRUE(routes.contains(challenge->challengeId));
        const Route& route = routes.at(challenge->challengeId);
        // The finger goes down at THUMB, so a route that began elsewhere would start with a jump.
        EXPECT_EQ(route.PlaceAt(0), GameHarness::THUMB);
        // The small allowance covers rounding in the distances between frames.
        EXPECT_LT(TopSpeed(route), Route::MAX_SPEED + 0.1f);
        EXPECT_TRUE(StaysOnScreen(route));

        player.StartChallenge(*challenge);
        ASSERT_TRUE(player.Follow(route)) << "Bitten in cell " << Core::touchPos.y / Core::cellHeight
                                          << ". After a change to the challenge, search for its route again.";
    }
    player.WaitForDialog();
    // The count comes from the game's own records, so it also shows that each of the 25 wins was
    // registered.
    EXPECT_EQ(data.GetChallengesClearedCount(GetParam()), 25);
}

INSTANTIATE_TEST_SUITE_P(Challenges, ChallengeSetJourney, testing::Values("EASY", "HARD", "SPEED"),
                         [](const auto& row) { return row.param; });

/// Otherwise a stored route would say nothing about the next attempt.
TEST(Challenges, LeaveNothingToChanceAndShowEveryPieceMadeForThem) {
    const HeadlessEngine engine;
    ContraptionsManager& contraptions = ContraptionsManager::instance();
    contraptions.Init();

    std::set<int> used;
    for (const ChallengeInfo& challenge : ReadChallengeCatalogue()) {
        SCOPED_TRACE(challenge.challengesSetId + " " + challenge.challengeId);
        EXPECT_GE(challenge.seed, 0);

        // The finish in world units, less the spacing between levels: the highest point that a
        // contraption's top may reach.
        const float limit = static_cast<float>(challenge.length * Core::cellHeight) - Core::levelSpacing;
        float front = 240;
        ChallengeScript script(challenge.contraptions.value_or(""));
        while (const auto step = script.Next()) {
            const Contraption* contraption = contraptions.FindContraption(step->contraptionId);
            ASSERT_TRUE(contraption) << step->contraptionId;
            EXPECT_LE(front + contraption->height, limit) << "The list runs past the finish";
            // Moves past the contraption and the gap after it. A step's own gap, counted in cells,
            // takes precedence over the challenge's spacing.
            front += contraption->height + step->gap.value_or(challenge.spacing) * Core::cellHeight;
            used.insert(step->contraptionId);
        }
        // Once front is beyond the limit, not even a contraption without height would fit before
        // the finish.
        EXPECT_GT(front, limit) << "The list leaves room for picked contraptions";
    }

    // Which monsters these two have depends on the diamond budget, which no seed decides.
    EXPECT_THAT(used, testing::Each(testing::Not(testing::AnyOf(17, 39))));
    for (int id = Contraption::FIRST_CHALLENGE_ID; id <= 1022; ++id) {
        // Works both ways: a contraption with such an id must occur in some challenge, and an id
        // that no challenge uses must not exist.
        EXPECT_EQ(used.contains(id), contraptions.FindContraption(id) != nullptr) << id;
    }
}

} // namespace
} // namespace gulpo::test
