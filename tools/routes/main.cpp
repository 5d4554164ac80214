// Searches each challenge for a route, and tries it in the real game. See docs/CHALLENGES.md.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "contraptions/challenges/challenge_catalogue.h"
#include "contraptions/challenges/challenges_data.h"
#include "core/utility/parse_number.h"
#include "observer.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/error.h"
#include "search.h"
#include "support/challenge_player.h"

namespace gulpo::routes {
namespace {

constexpr const char* HELP = R"(Usage: gulpo-routes [OPTION]...
Finds the route with the most room through each challenge, and plays it in the real game.
Fails unless every one of them clears its challenge.

  --set ID           only this set
  --challenge ID     only the challenges with this number
  --size WxH         the screen in pixels (default: 640x1136)
  --finger SPEED     the finger's top speed in points a second (default: 480)
  --hesitate SECONDS how long the finger waits before it comes down (default: 0)
  --save FILE        writes the routes, as the tests read them
  --catalogue FILE   plays the challenges of this file in place of assets/Data/Challenges.json
)";

struct Options {
    // An id left empty lets every challenge through.
    std::optional<std::string> setId;
    std::optional<std::string> challengeId;
    engine::PixelSize screen{640, 1136};
    float fingerSpeed = test::Route::MAX_SPEED;
    float hesitation = 0;
    std::optional<std::string> routesFile;
    std::map<std::string, std::optional<std::string>> assetOverrides;
};

// The same override goes to the engine that lists the challenges and to each launch that plays
// them, so both read one catalogue.
constexpr const char* CATALOGUE_ASSET = "Data/Challenges.json";

std::string ReadFile(std::string_view file) {
    std::ifstream stream{std::string(file)};
    std::ostringstream text;
    // An empty file is refused as well, because inserting no characters sets the fail bit of the
    // text stream.
    if (!(stream && text << stream.rdbuf())) {
        throw engine::StartupError(fmt::format("Cannot read {}.", file));
    }
    return text.str();
}

float ReadAmount(std::string_view option, std::string_view text) {
    const std::optional<float> amount = ParseFloat(text);
    // Zero is accepted, which the default hesitation relies on being a valid amount.
    if (!amount || *amount < 0) {
        throw engine::StartupError(fmt::format("{} takes a number that is not negative.", option));
    }
    return *amount;
}

/// Empty when only the help was asked for.
std::optional<Options> ReadOptions(engine::CommandLine commandLine) {
    Options options;
    while (const auto option = commandLine.NextOption()) {
        if (option == "--set") {
            options.setId = commandLine.Value();
        } else if (option == "--challenge") {
            options.challengeId = commandLine.Value();
        } else if (option == "--size") {
            options.screen = commandLine.SizeValue();
        } else if (option == "--finger") {
            options.fingerSpeed = ReadAmount(*option, commandLine.Value());
        } else if (option == "--hesitate") {
            options.hesitation = ReadAmount(*option, commandLine.Value());
        } else if (option == "--save") {
            options.routesFile = commandLine.Value();
        } else if (option == "--catalogue") {
            // The file is read while the options are parsed, so a wrong path ends the program
            // before any game is launched.
            options.assetOverrides[CATALOGUE_ASSET] = ReadFile(commandLine.Value());
        } else if (option == "--help") {
            std::cout << HELP;
            return std::nullopt;
        } else {
            commandLine.RejectOption();
        }
    }
    return options;
}

std::vector<ChallengeInfo> ChooseChallenges(const Options& options) {
    // The catalogue is an asset, so an engine has to be up to read it. This one is gone when the
    // function returns, before Play launches the game.
    const test::HeadlessEngine engine({.assetOverrides = options.assetOverrides});
    std::vector<ChallengeInfo> challenges = ReadChallengeCatalogue();
    // With both ids given, a challenge must match both. They are compared as text, so "07" does
    // not find "7".
    std::erase_if(challenges, [&](const ChallengeInfo& challenge) {
        return (options.setId && options.setId != challenge.challengesSetId) ||
               (options.challengeId && options.challengeId != challenge.challengeId);
    });
    // An empty list would otherwise pass as a success, since no challenge in it would have failed.
    if (challenges.empty()) {
        throw engine::StartupError("There is no such challenge.");
    }
    return challenges;
}

/// What no seed decides (the diamonds, a waking dropper's shaking) comes out of the unseeded generator, which a launch
/// seeds with these. The course is recorded with the first, and the route is tried with each.
constexpr std::array<std::uint32_t, 2> UNSEEDED_SEEDS{1, 2};

/// Launches the game, starts the challenge and hands it to `watch`.
template <class Watch>
auto Play(const ChallengeInfo& challenge, const Options& options, std::uint32_t unseeded, Watch watch) {
    // The unlocking works on the loaded data, so the load comes first, and the save keeps the
    // result for the game to find.
    const auto unlockAll = [] {
        ChallengesData::Load();
        ChallengesData::instance().UnlockAllChallenges();
        ChallengesData::Save();
    };
    test::ChallengePlayer player(test::ReturningPlayer(unlockAll, {.pixelWidth = options.screen.width,
                                                                   .pixelHeight = options.screen.height,
                                                                   .seed = unseeded,
                                                                   .assetOverrides = options.assetOverrides}));
    player.StartChallenge(challenge, options.hesitation);
    // The player is destroyed on return, so the watcher must hand back a value of its own, as a
    // Course or a Trial is, and nothing that points into the game.
    return watch(player);
}

/// A bite first, then the lesser room.
Trial Worse(const Trial& one, const Trial& other) {
    // A bitten trial with a room of 5 is worse than a cleared one with 3. Between two cleared ones
    // with 5 and 3, the 3 is worse. Equal rooms keep the first.
    if (one.cleared != other.cleared) {
        return one.cleared ? other : one;
    }
    return other.room < one.room ? other : one;
}

void Save(const std::string& file, const std::string& text) {
    // The flush brings out a write error while the stream can still be tested. Left to the
    // destructor, the error would go unnoticed.
    if (!(std::ofstream(file) << text << std::flush)) {
        throw engine::Error("cannot write " + file);
    }
}

/// Whether all were cleared.
bool SearchChallenges(const Options& options) {
    const std::vector<ChallengeInfo> challenges = ChooseChallenges(options);
    std::cout << "challenge   room  at cell  seconds  moves\n";

    bool allCleared = true;
    std::string routes;
    for (const ChallengeInfo& challenge : challenges) {
        // The search works on the recording alone. The game used for it has already closed when
        // FindRoute starts.
        const test::Route route =
            FindRoute(Play(challenge, options, UNSEEDED_SEEDS[0], RecordCourse), options.fingerSpeed);
        std::optional<Trial> trial;
        for (const std::uint32_t unseeded : UNSEEDED_SEEDS) {
            // Each trial gets a fresh launch, so nothing carries over from the recording or from
            // the trial before.
            const Trial another =
                Play(challenge, options, unseeded, [&](auto& player) { return TryRoute(player, route); });
            // The first trial has nothing to be compared with. There is at least one seed, so the
            // value is set once the loop ends.
            trial = trial ? Worse(*trial, another) : another;
        }

        // The figures come from the worse trial as a whole, so the room, cell and seconds belong
        // to the same run. Moves are the gaps between waypoints: five waypoints make four moves.
        // The flush shows each row as soon as its challenge is done.
        std::cout << fmt::format("{:<6}{:>3}{:7.1f}{:9}{:9.1f}{:7}{}", challenge.challengesSetId, challenge.challengeId,
                                 trial->room, trial->tightestCell, trial->seconds, route.waypoints.size() - 1,
                                 trial->cleared ? "" : "  BITTEN")
                  << std::endl;
        // A bite does not stop the search. The remaining challenges are still tried, and the
        // bitten route is saved with the others.
        allCleared = allCleared && trial->cleared;
        routes += fmt::format("{} {} {}\n", challenge.challengesSetId, challenge.challengeId, route.ToString());
    }
    // Written once, after the last challenge, so an exception on the way leaves an existing file
    // as it was.
    if (options.routesFile) {
        Save(*options.routesFile, routes);
    }
    return allCleared;
}

} // namespace
} // namespace gulpo::routes

int main(int argc, char** argv) {
    try {
        const auto options = gulpo::routes::ReadOptions({argc, argv});
        // Asking for help counts as success. A route that was bitten gives the failure code
        // without a message, as its row has already told of it, while an exception is reported on
        // the error stream below.
        return !options || gulpo::routes::SearchChallenges(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "gulpo-routes: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
