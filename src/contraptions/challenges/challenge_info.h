#pragma once

#include <optional>
#include <string>

namespace gulpo {

class RecordFields;

/// One challenge: its parameters, which come from the catalogue, and the player's progress in it.
struct ChallengeInfo {
    /// `challengeId` as a number.
    int number() const;

    bool isCleared() const { return clearCount > 0; }

    void Describe(RecordFields& fields);

    /// Also the text key of the set's title.
    std::string challengesSetId;

    /// A whole number, unique within the set.
    std::string challengeId;

    /// Its place among the challenges of all sets, from 0.
    int challengeNr = 0;

    bool unlocked = false;
    int attemptCount = 0;
    int clearCount = 0;
    int bestScore = 0;

    /// Cells to the finish line.
    int length = 0;

    /// Negative for a fresh seed at every attempt.
    int seed = 0;

    /// When above 0, it replaces the run's scroll speeds.
    int speed = 0;

    /// Cells between contraptions.
    float spacing = 0;

    float difficulty = 0;

    /// Contraption ids in order, separated by commas; an entry with a "." is the gap in cells after the one before it.
    /// Without any, the contraptions are picked.
    std::optional<std::string> contraptions;
};

} // namespace gulpo
