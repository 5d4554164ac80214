#pragma once

namespace gulpo {

namespace layouts {
class Builder;
class Track;
} // namespace layouts

/// One hand-made arrangement of tracks, monsters and diamonds, as the catalogue lists it.
struct Contraption {
    /// Ids from here on are only built when a challenge names them.
    static constexpr int FIRST_CHALLENGE_ID = 1000;

    int contraptionId = 0;

    /// The room that it takes, in world units.
    float height = 0;

    /// The difficulties at which it may be picked, both included.
    float minDifficulty = 0;
    float maxDifficulty = 1;

    /// Builds it and gives its root track.
    layouts::Track (*createMethod)(layouts::Builder&) = nullptr;

    bool Fits(float maxHeight, float difficulty) const {
        return height <= maxHeight && minDifficulty <= difficulty && difficulty <= maxDifficulty;
    }
};

} // namespace gulpo
