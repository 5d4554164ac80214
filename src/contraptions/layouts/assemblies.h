#pragma once

#include "contraptions/layouts/builder.h"

/// The groups of tracks and monsters that several layouts have in common.
namespace gulpo::layouts {

/// The nervous tremble of a block that stands in the way.
constexpr Rotation Shiver(Value offset) {
    return Wiggle(offset, 10, 5);
}

/// Hangs a square of four blocks on the track, and gives the square's own track.
Track CreateBlockBlock(Track track, float at = 0);

/// Hangs the same square there, shivering, with blocks only at the given corners (0, 0.25, 0.5 and 0.75). One draw.
void PutShiveringBlocks(Track track, float at, const Places& corners);

/// The middles of a line's thirds, and a row of three blocks across the track at one of them. Three rows make a grid.
Places GridPlaces();
Track PutBlockGridRow(Track track, float at, float size);

/// Five blocks on a wave that stands upright and gently ripples. One draw.
Track PutWaveBand(Track track, float at, float waves, const Rotation& upright);

/// Blades round a circle, `step` apart, each `lean` turns away from pointing outward.
void PutLeaningBlades(Track circle, int count, float step, float lean);

/// Gives an upright track whose riders go up and down. Two draws.
Track HangLift(Track track, float at, const Rotation& upright);

/// Gives the arm of a pendulum, whose weight belongs at its `END`.
Track HangPendulum(Track track, float at, Value phase, float velocity);

/// One pendulum in the middle of a beam, or two side by side.
Places PendulumPlaces(bool pair);

/// Whole layouts that differ only in a number or two. Each gives its root.
Track SwingingBlocks(Builder& layout, bool pair);
Track SlidingBar(Builder& layout, PathMotionTypes motion, float speed, const Places& blocks);
Track SlidingGate(Builder& layout, float travel);
Track StretchWheel(Builder& layout, const Places& stretches);

/// Five blocks that enter at the top from one side, go down the middle and leave toward a side; -1 is left.
Track BlockChute(Builder& layout, float entrySide, float exitSide);

} // namespace gulpo::layouts
