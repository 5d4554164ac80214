#include <array>

#include "contraptions/layouts/assemblies.h"
#include "contraptions/layouts/catalogue.h"
#include "gameplay/core.h"

namespace gulpo::layouts {

namespace {

/// A square of four blocks that bursts apart and snaps together.
Track Contraption22(Builder& layout) {
    const Track root = layout.Root().Circle(60).Dots().Turn(Fixed(0.125f));
    root.Sweep("radius", 60, 160, 2.5f, ANY_OFFSET, PathMotionTypes::ZigZag);
    return root.Put(Block, {0, 0.25f, 0.5f, 0.75f}, LEVEL);
}

/// Two spinning blades that chase each other round a circle.
Track Contraption23(Builder& layout) {
    const Track root = layout.Root().Circle(80).Dots().Loop(ANY_OFFSET, EitherWay(0.65f));

    const float firstAngle = layout.RandomOffset();
    const float firstSpeed = layout.RandomSign() * 0.1f + 0.65f;
    root.Put(Blade, 0, Spin(firstAngle, EitherWay(firstSpeed)));

    // The second sign applies to the variation alone, so this blade always spins forward.
    const float secondAngle = layout.RandomOffset();
    const float variation = layout.RandomSign() * 0.1f;
    const float secondSpeed = variation * layout.RandomSign() + 0.65f;
    return root.Put(Blade, 0.5f, Spin(secondAngle, secondSpeed));
}

/// A blowfish in the middle, later between two that puff up when it shrinks.
Track Contraption24(Builder& layout) {
    const Track root = layout.Root().Line(layout.width);
    const bool isFlanked = layout.difficulty > 0.1f;
    if (isFlanked) {
        root.Turn(Fixed(SLIGHT_TILT));
    }
    const float phase = layout.RandomOffset();
    root.PutBlowfish(0.5f, phase, 0.5f);
    if (isFlanked) {
        root.PutBlowfish(0, phase + 0.5f, 0.5f).PutBlowfish(END, phase + 0.5f, 0.5f);
    }
    return root;
}

/// A drifting row of blowfish that puff up in turn.
Track Contraption25(Builder& layout) {
    const Track root = layout.Root().Line(640).Loop(ANY_OFFSET, EitherWay(0.5f));
    const float phase = layout.RandomOffset();
    root.PutBlowfish(0, phase + 0.5f, 0.5f).PutBlowfish(0.25f, phase, 0.5f);
    return root.PutBlowfish(0.5f, phase + 0.5f, 0.5f).PutBlowfish(0.75f, phase, 0.5f);
}

/// A blowfish between two walls of shivering blocks.
Track Contraption26(Builder& layout) {
    const Track root = layout.Root().Line(layout.width + 20);
    root.PutBlowfish(0.5f, ANY_OFFSET, layout.ByDifficulty(0.6f, 0.9f));
    PutShiveringBlocks(root, 0, {0, 0.75f});
    PutShiveringBlocks(root, END, {0.25f, 0.5f});
    return root;
}

/// A wheel of five saws around a blowfish.
Track Contraption27(Builder& layout) {
    const Track root = layout.Root().Line(layout.width).PutBlowfish(0.5f, 0.25f, 0.5f);
    root.Child(0.5f).Circle(120).Dots().Turn(Spin(0, EitherWay(0.5f))).Put(Saw, Places::Row(5, 0.2f));
    return root;
}

/// A wheel of three blowfish.
Track Contraption28(Builder& layout) {
    const Track root = layout.Root().Circle(100).Dots().Turn(Spin(0, EitherWay(0.5f)));
    for (const float at : Places::Row(3, 0.333f)) {
        root.PutBlowfish(at, ANY_OFFSET, 0.5f);
    }
    return root;
}

/// Three blowfish that bob up and down side by side.
Track Contraption29(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 40);
    for (const float at : Places::Row(3, 0.49f)) {
        HangLift(root, at, QUARTER_RIGHT).PutBlowfish(0, ANY_OFFSET, 0.5f);
    }
    return root;
}

/// A shivering square of blocks that glides from side to side.
Track Contraption30(Builder& layout) {
    const Track root = layout.Root().Line(layout.width).Dots().PingPong(ANY_OFFSET, EitherWay(1));
    PutShiveringBlocks(root, 0, {0, 0.25f, 0.5f, 0.75f});
    return root;
}

/// A wheel of saws and a wheel of blocks that mesh around a diamond.
Track Contraption31(Builder& layout) {
    const Track root = layout.Root().Line(100);
    const float spin = layout.difficulty < 0.5f ? 0.75f : -0.75f;
    root.Child(0).Circle(110).Dots().Turn(Spin(0, spin)).Put(Saw, {0, 0.5f});
    root.Child(END).Circle(110).Dots().Turn(Spin(0, -spin)).Put(Block, {0.25f, 0.75f}, LEVEL);
    return root.Put(Diamond, 0.5f);
}

/// Four saws that patrol a rocking square around a diamond.
Track Contraption32(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track square = root.Child().Polygon({{-120, -120}, {-120, 120}, {120, 120}, {120, -120}, {-120, -120}});
    square.Dots().Loop(ANY_OFFSET, EitherWay(0.5f)).Turn(Wiggle(0, 8, layout.ByDifficulty(0, 25)));
    square.Put(Saw, {0, 0.25f, 0.5f, 0.75f});
    return root.Put(Diamond, 0);
}

/// A train of saws that lurches round a diamond.
Track Contraption33(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const float speed = layout.ByDifficulty(0.5f, 0.75f) * layout.RandomSign();
    const Track ring = root.Child().Circle(120).Dots().Phased(ANY_OFFSET, speed).Turn(Spin(0, -speed));
    ring.Put(Saw, Places::Row(layout.CountByDifficulty(2, 6), 0.1f));
    return root.Put(Diamond, 0);
}

/// A diamond inside a wheel of saws, inside a wheel of blocks that turns the other way.
Track Contraption34(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const float spin = layout.RandomSign() * 0.3f;
    const Track inner = root.Child().Circle(120).Dots().Turn(Spin(ANY_OFFSET, spin));
    inner.Put(Saw, Places::Evenly(layout.CountByDifficulty(2, 5)));
    const Track outer = root.Child().Circle(200).Dots().Turn(Spin(ANY_OFFSET, -spin));
    outer.Put(Block, Places::Evenly(layout.CountByDifficulty(4, 7)), LEVEL);
    return root.Put(Diamond, 0);
}

/// Droppers, and a diamond among them, that rush down a long shallow slope.
Track Contraption35(Builder& layout) {
    const float side = layout.RandomSign();
    const Track root = layout.Root().Polygon({{side * layout.width * 4, 80}, {-side * (layout.halfWidth + 40), 0}});
    const int count = layout.CountByDifficulty(6, 10);
    root.Dots().Loop(ANY_OFFSET, 0.25f).Put(Dropper, Places::Evenly(count));
    return root.Put(Diamond, 1 / static_cast<float>(count) * 0.5f);
}

/// Two stars of blades that reach in from the sides like gears.
Track Contraption36(Builder& layout) {
    const Track root = layout.Root().Line(layout.ByDifficulty(120, 40) + layout.width);
    root.Child(0).Circle(80).Dots().Turn(Spin(0, -0.5f)).Put(Blade, Places::Row(5, 0.2f), WithTrack());
    root.Child(END).Circle(80).Dots().Turn(Spin(0, 0.5f)).Put(Blade, Places::Row(5, 0.2f, 0.2f), WithTrack());
    return root;
}

/// Two propellers that orbit each other.
Track Contraption37(Builder& layout) {
    const float speed = layout.RandomSign() * 0.65f;
    const Track root = layout.Root().Circle(120).Dots().Loop(ANY_OFFSET, speed);
    const float angle = layout.RandomOffset();
    for (const float at : {0.0f, 0.5f}) {
        const Track hub = root.Child(at).Line(0).Turn(Spin(ANY_OFFSET, speed));
        hub.Put(Blade, 0, Fixed(angle)).Put(Blade, 0, Fixed(angle + 0.5f));
    }
    return root;
}

/// Blades that slide along diagonal rails, later broadside on.
Track Contraption38(Builder& layout) {
    const Track root = layout.Root().Line(static_cast<float>(Core::cellsWide) * 100);
    for (const float at : Places::Row(4, 0.25f)) {
        const Track rail = root.Child(at).Line(400).Dots().Turn(Fixed(-0.125f)).PingPong(ANY_OFFSET, EitherWay(1));
        rail.Put(Blade, 0, layout.difficulty > 0.7f ? QUARTER_RIGHT : Fixed(0));
    }
    return root;
}

/// A big whirl of blades that wanders from side to side with a diamond, or a monster, at its heart.
Track Contraption39(Builder& layout) {
    const Track root = layout.Root().Line(layout.width).PingPong(ANY_OFFSET, EitherWay(0.5f));
    const Track ring = root.Child().Circle(180).Dots().Turn(Spin(ANY_OFFSET, EitherWay(0.25f)));
    if (Core::diamondsNeeded >= 1) {
        root.Put(Diamond, 0);
    } else if (layout.difficulty > 0.75f) {
        root.PutBlowfish(0, ANY_OFFSET, 0.5f);
    } else if (layout.difficulty > 0.25f) {
        root.Put(Saw, 0);
    }
    PutLeaningBlades(ring, 5, 0.2f, 0.3f);
    return root;
}

/// A bar of three blocks that jerks from side to side.
Track Contraption40(Builder& layout) {
    return SlidingBar(layout, PathMotionTypes::ZigZag, 2.5f, {0, 0.5f, END});
}

/// Two saws that pump up and down between three blocks; later it all spins.
Track Contraption41(Builder& layout) {
    const Track root = layout.Root().Line(layout.width);
    if (layout.difficulty > 0.8f) {
        root.Turn(Spin(ANY_OFFSET, EitherWay(0.5f)));
    }
    const float stroke = layout.ByDifficulty(4, 3) * 80;
    const Track left = root.Child(0.25f).Line(stroke).Dots().Turn(QUARTER_RIGHT).PingPong(0, 1.5f);
    const Track right = root.Child(0.75f).Line(stroke).Dots().Turn(QUARTER_LEFT).PingPong(0, 1.5f);
    root.Put(Block, 0);
    left.Put(Saw, 0);
    root.Put(Block, 0.5f);
    right.Put(Saw, 0);
    return root.Put(Block, END);
}

} // namespace

std::span<const Contraption> Layouts22To41() {
    static constexpr auto LAYOUTS = std::to_array<Contraption>({
        // id, height, lowest and highest difficulty
        {22, 320, 0.1f, 1, Contraption22},    {23, 480, 0.15f, 1, Contraption23}, {24, 200, 0, 1, Contraption24},
        {25, 160, 0.2f, 1, Contraption25},    {26, 200, 0.1f, 1, Contraption26},  {27, 320, 0.3f, 1, Contraption27},
        {28, 320, 0.1f, 1, Contraption28},    {29, 360, 0.35f, 1, Contraption29}, {30, 160, 0.1f, 1, Contraption30},
        {31, 280, 0.3f, 1, Contraption31},    {32, 360, 0.1f, 1, Contraption32},  {33, 320, 0.1f, 0.8f, Contraption33},
        {34, 480, 0.25f, 1, Contraption34},   {35, 120, 0.25f, 1, Contraption35}, {36, 400, 0.25f, 1, Contraption36},
        {37, 480, 0.1f, 0.9f, Contraption37}, {38, 480, 0.3f, 1, Contraption38},  {39, 480, 0.4f, 1, Contraption39},
        {40, 80, 0.1f, 0.5f, Contraption40},  {41, 400, 0.25f, 1, Contraption41},
    });
    return LAYOUTS;
}

} // namespace gulpo::layouts
