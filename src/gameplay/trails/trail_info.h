#pragma once

#include <optional>
#include <string>

namespace gulpo {

class RecordFields;

/// A trail's catalogue entry, and the player's progress with it.
struct TrailInfo {
    /// Also names its template and its preview picture.
    std::string trailId;

    bool unlockable = false; // for diamonds
    bool unlocked = false;
    int used = 0; // runs started with it
    int record = 0;

    /// In diamonds, or one of the special prices of `TrailData`.
    int price = 0;

    /// The name of the achievement that wins it.
    std::optional<std::string> achievementId{};

    void Describe(RecordFields& fields);
};

} // namespace gulpo
