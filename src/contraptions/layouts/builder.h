#pragma once

#include "contraptions/layouts/track.h"
#include "contraptions/layouts/vocabulary.h"

namespace gulpo {
class QVSeededRandom;
}

namespace gulpo::layouts {

/// What a layout is built with: its place, the playfield's measures and the run's random streams.
///
/// Players share the daily seed, so a layout's draws and their order must never change. Take one draw per statement,
/// or leave it to a `Value`.
class Builder {
public:
    /// `centerY` is the world height of the contraption's centre line.
    Builder(float centerY, QVSeededRandom& layoutStream, QVSeededRandom& choiceStream);

    /// A root track, that far from the middle of the centre line. Without a shape of its own, give it `Line(0)`.
    Track Root(engine::Vec2 shift = {});

    /// Between the values for the easiest and the hardest game; the second rounds down.
    float ByDifficulty(float easiest, float hardest) const;
    int CountByDifficulty(float easiest, float hardest) const;

    /// One draw each.
    float RandomOffset();
    float RandomSmallAngle();
    float RandomSign();
    bool CoinToss();

    /// The number, drawing it if need be.
    float Resolve(Value value);

    /// For any other draw.
    QVSeededRandom& random;

    /// A draw from this one also changes which contraptions follow.
    QVSeededRandom& choices;

    const float difficulty;
    const float width;
    const float halfWidth;

    /// A looping track this long takes its riders out of sight before they come back on the other side.
    const float loopWidth;

private:
    float _centerY;
};

} // namespace gulpo::layouts
