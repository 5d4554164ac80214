/*
 * Assembles recurring groups by hanging child tracks on a parent and putting monsters at fractions
 * of their length. Helpers that return a hung track let the caller add riders to it, while the
 * whole layouts return their root. Random phases and directions are drawn as the chain runs, so
 * reordering the steps changes what a seed gives.
 */
#include "contraptions/layouts/assemblies.h"

#include "gameplay/core.h"

namespace gulpo::layouts {

namespace {

/// A circle whose quarters are the corners of an upright square.
Track BlockSquareTrack(Track track, float at) {
    // The standing phase of an eighth moves the quarters onto the diagonals: 0 lands at 0.125 and
    // 0.25 at 0.375. Speed 0 keeps them there.
    return track.Child(at).Circle(60).Dots().Loop(0.125f, 0);
}

} // namespace

Track CreateBlockBlock(Track track, float at) {
    return BlockSquareTrack(track, at).Put(Block, {0, 0.25f, 0.5f, 0.75f});
}

void PutShiveringBlocks(Track track, float at, const Places& corners) {
    BlockSquareTrack(track, at).Turn(Shiver(ANY_OFFSET)).Put(Block, corners);
}

Track PutBlockGridRow(Track track, float at, float size) {
    return track.Child(at).Line(size).Turn(QUARTER_LEFT).Put(Block, GridPlaces());
}

Places GridPlaces() {
    // Gives 0.1665, 0.4995 and 0.8325.
    return Places::Row(3, 0.333f, 0.1665f);
}

Track PutWaveBand(Track track, float at, float waves, const Rotation& upright) {
    const Track band = track.Child(at).Wave(400, 10, waves).Ripple(EitherWay(0.5f)).Turn(upright);
    return band.Put(Block, Places::Row(5, 0.2f, -0.1f));
}

void PutLeaningBlades(Track circle, int count, float step, float lean) {
    for (const float at : Places::Row(count, step)) {
        // Going round the circle already turns a blade by `at`, so that is taken off: with no
        // lean, the blade at 0.25 gets -0.25.
        circle.Put(Blade, at, Fixed(lean - at));
    }
}

Track HangLift(Track track, float at, const Rotation& upright) {
    return track.Child(at).Line(200).Dots().Turn(upright).PingPong(ANY_OFFSET, EitherWay(1));
}

Track HangPendulum(Track track, float at, Value phase, float velocity) {
    const Track pivot = track.Child(at).Line(0).Turn(Wiggle(phase, velocity, 35));
    const Track rod = pivot.Child().Line(400).Turn(QUARTER_RIGHT);
    // Lines are centred where they hang. So 0.75 of the 400 rod is 100 below the pivot, and the
    // 200 arm there reaches from the pivot to 200 below it.
    return rod.Child(0.75f).Line(200).Dots();
}

Places PendulumPlaces(bool pair) {
    return pair ? Places{0.25f, 0.75f} : Places{0.5f};
}

Track SwingingBlocks(Builder& layout, bool pair) {
    const Track root = layout.Root({0, 100}).Line(layout.loopWidth);
    for (const float at : PendulumPlaces(pair)) {
        // Each pendulum draws its own phase, so a pair swings independently and takes two draws.
        HangPendulum(root, at, ANY_OFFSET, 8).Put(Block, END);
    }
    return root;
}

Track SlidingBar(Builder& layout, PathMotionTypes motion, float speed, const Places& blocks) {
    const Track root = layout.Root().Line(layout.width - 200).Dots().Move(motion, ANY_OFFSET, speed);
    // The bar reaches 80 beyond its centre, which travels to 100 short of the screen's edge, so
    // its ends stay 20 inside.
    root.Child().Line(160).Put(Block, blocks);
    return root;
}

Track SlidingGate(Builder& layout, float travel) {
    const Track root = layout.Root().Line(travel).PingPong(ANY_OFFSET, 1.5f);
    const Track gate = root.Child().Line(layout.ByDifficulty(8, 7) * Core::cellWidth).Dots();
    CreateBlockBlock(gate, 0);
    CreateBlockBlock(gate, END);
    return root;
}

Track StretchWheel(Builder& layout, const Places& stretches) {
    const Track root = layout.Root().Line(0);
    const float speed = layout.ByDifficulty(0.15f, 0.35f);
    root.Child().Circle(140).Dots().Loop(ANY_OFFSET, EitherWay(speed)).Put(Stretch, stretches);
    // The diamond sits on the root, not the wheel, and so stays still in the middle.
    return root.Put(Diamond, 0);
}

Track BlockChute(Builder& layout, float entrySide, float exitSide) {
    // A full width from the middle is twice the distance to the edge, so blocks enter and leave
    // out of sight.
    const float entryX = entrySide * layout.width;
    const float exitX = exitSide * layout.width;
    const Track root = layout.Root().Polygon({{entryX, 120}, {0, 120}, {0, -120}, {exitX, -120}}).Dots();
    return root.Loop(ANY_OFFSET, EitherWay(0.5f)).Put(Block, Places::Row(5, 0.2f));
}

} // namespace gulpo::layouts
