#pragma once

namespace gulpo {

/// What a reset of the saved records leaves as it was.
enum class Spared {
    /// For the records of a build too old to read them. The splatters fade by their age on their own, and what the
    /// rating prompt remembers belongs to the prompt rather than to a build's records.
    SplattersAndRatingPrompt,
    /// For the developer's reset, which makes the game as it is on its first start.
    Nothing,
};

/// Resets every saved record but the spared ones. Each reset saves its record.
void ResetRecords(Spared spared);

} // namespace gulpo
