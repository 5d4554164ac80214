/*
 * Turns the catalogue's JSON into a flat list of challenges, set by set. `ReadChallengeCatalogue`
 * walks the sets, `ReadSet` the entries of one, and `ReadChallenge` checks an entry and fills in
 * defaults for what it leaves out. Each level runs inside `Within`, so an error collects its place
 * on the way up. One malformed entry fails the whole read, and no partial list is returned.
 */
#include "contraptions/challenges/challenge_catalogue.h"

#include <fmt/core.h>

#include "core/utility/parse_number.h"
#include "gameplay/game/challenge_script.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/storage/json.h"

namespace gulpo {

namespace {

using engine::Json;

constexpr std::string_view CATALOGUE = "Data/Challenges";

/// Runs `read`, and puts `place` in front of the message of whatever error it raises.
template <class Read>
void Within(std::string_view place, Read read) {
    // Nested calls build a path from the outside in, as in: Data/Challenges: set EASY: challenge
    // 3: "length" is not a number of the right kind.
    try {
        read();
    } catch (const std::exception& error) {
        throw engine::Error(fmt::format("{}: {}", place, error.what()));
    }
}

// Returns the very object it was given, so that a check can stand inside a loop's header.
const Json& RequireObject(const Json& json) {
    if (!json.is_object()) {
        throw engine::Error("not an object");
    }
    return json;
}

// A missing key gives nothing, and the caller's default applies. A key with another type is an
// error, even a plain number: "40" passes and 40 does not.
std::optional<std::string> GetStringFromDict(const Json& itemDict, const char* key) {
    if (!itemDict.contains(key)) {
        return std::nullopt;
    }
    if (!itemDict[key].is_string()) {
        throw engine::Error(fmt::format("\"{}\" is not a string", key));
    }
    return itemDict[key].get<std::string>();
}

template <class Number>
Number RequireNumber(std::optional<Number> parsed, std::string_view what) {
    if (!parsed) {
        throw engine::Error(fmt::format("\"{}\" is not a number of the right kind", what));
    }
    return *parsed;
}

// The default stands in only for a missing key. Text that does not parse raises an error instead
// of falling back.
int GetIntFromDict(const Json& itemDict, const char* key, int defaultValue) {
    const std::optional<std::string> text = GetStringFromDict(itemDict, key);
    return text ? RequireNumber(ParseInt(*text), key) : defaultValue;
}

float GetFloatFromDict(const Json& itemDict, const char* key, float defaultValue) {
    const std::optional<std::string> text = GetStringFromDict(itemDict, key);
    return text ? RequireNumber(ParseFloat(*text), key) : defaultValue;
}

ChallengeInfo ReadChallenge(const std::string& setId, const std::string& challengeId, const Json& entry) {
    // The ids are saved, and the saved record is only accepted with ones like these.
    if (setId.empty()) {
        throw engine::Error("its set has no id");
    }
    // Only the check matters here. The id stays a string, and doubles as the name in the message.
    RequireNumber(ParseInt(challengeId), challengeId);
    RequireObject(entry);

    ChallengeInfo challenge;
    challenge.challengesSetId = setId;
    challenge.challengeId = challengeId;
    challenge.length = GetIntFromDict(entry, "length", 0);
    // -1 asks for a fresh seed at every attempt, and a speed of -1 leaves the run's own scroll
    // speeds in place.
    challenge.seed = GetIntFromDict(entry, "seed", -1);
    challenge.speed = GetIntFromDict(entry, "speed", -1);
    challenge.spacing = GetFloatFromDict(entry, "spacing", 4);
    challenge.difficulty = GetFloatFromDict(entry, "difficulty", 1);
    challenge.contraptions = GetStringFromDict(entry, "contraptions");

    // A slip in the list should show now, not when a player gets this far.
    [[maybe_unused]] const ChallengeScript script(challenge.contraptions.value_or(""));
    return challenge;
}

void ReadSet(const std::string& setId, const Json& set, std::vector<ChallengeInfo>& challenges) {
    for (const auto& entry : RequireObject(set).items()) {
        Within("challenge " + entry.key(),
               [&] { challenges.push_back(ReadChallenge(setId, entry.key(), entry.value())); });
    }
}

} // namespace

std::vector<ChallengeInfo> ReadChallengeCatalogue() {
    // Read outside `Within`, so an error from here does not get the prefix.
    const std::string text = engine::Assets::RequireText(CATALOGUE);
    std::vector<ChallengeInfo> challenges;
    Within(CATALOGUE, [&] {
        // Needs a name of its own, because the loop below only refers into it.
        const Json catalogue = Json::parse(text);
        for (const auto& set : RequireObject(catalogue.at("ChallengesSets")).items()) {
            Within("set " + set.key(), [&] { ReadSet(set.key(), set.value(), challenges); });
        }
    });
    return challenges;
}

} // namespace gulpo
