#pragma once

namespace gulpo {

class LevelEnd;
class ScoreMarker;

/// What the lines across the track need of the game.
class LineListener {
public:
    virtual ~LineListener() = default;

    /// A level line can only be passed during play.
    virtual bool isPlaying() const = 0;

    virtual void LevelEndEnteredScreen(const LevelEnd& levelEnd) = 0;
    virtual void LevelEndPassed(const LevelEnd& levelEnd) = 0;
    virtual void ScoreMarkerPassed(const ScoreMarker& scoreMarker) = 0;
};

} // namespace gulpo
