#include <array>

#include "contraptions/layouts/assemblies.h"
#include "contraptions/layouts/catalogue.h"
#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"

namespace gulpo::layouts {

namespace {

/// A ladder whose rungs hold, in turn, shivering blocks and saws that sweep in a wave.
Track Contraption42(Builder& layout) {
    const Track root = layout.Root({0, -40}).Line(640).Turn(QUARTER_RIGHT);
    const float phase = layout.RandomOffset();
    for (int i = 0; i < 8; ++i) {
        const auto place = static_cast<float>(i);
        const Track rung = root.Child(place * 0.125f).Line(layout.width).Turn(QUARTER_RIGHT);
        if (i % 2 == 1) {
            rung.Dots().PingPong(phase + place * 0.04f, 2).Put(Saw, 0);
            continue;
        }
        rung.Loop(ANY_OFFSET, 0).Put(Block, 0, Shiver(0));
        if (layout.difficulty > 0.75f) {
            const float distance = layout.random.Float(0.4f) + 0.4f;
            rung.Put(Block, distance, Shiver(0));
        }
    }
    return root;
}

/// Four spinning pairs of saws on one great wheel.
Track Contraption43(Builder& layout) {
    const float direction = layout.RandomSign();
    const Track root = layout.Root().Circle(layout.halfWidth).Loop(ANY_OFFSET, direction * 0.25f);
    for (const float at : Places::Row(4, 0.25f)) {
        const Track pair = root.Child(at).Circle(layout.halfWidth * 0.5f).Dots();
        pair.Turn(Spin(ANY_OFFSET, direction * 0.5f)).Put(Saw, {0, 0.5f});
    }
    return root;
}

/// A fairground wheel whose four gondolas are pairs of blocks; at the very hardest they tumble.
Track Contraption44(Builder& layout) {
    const float direction = layout.RandomSign();
    const Track root = layout.Root().Circle(layout.halfWidth).Loop(ANY_OFFSET, direction * 0.4f);
    const Rotation rotation = layout.difficulty > 0.95f ? SpinInSteps(0, 0.5f) : LEVEL;
    for (const float at : Places::Row(4, 0.25f)) {
        root.Child(at).Line(layout.halfWidth).Dots().Turn(rotation).Put(Block, {0, END});
    }
    return root;
}

/// A long revolving wall with a door in each arm, and a diamond in each door.
Track Contraption45(Builder& layout) {
    const int firstDoor = layout.random.Int(2) + 2;
    const int secondDoor = layout.random.Int(2) + 6;
    const float speed = layout.ByDifficulty(0.1f, 0.25f);
    const Track root = layout.Root().Line(720).Dots().Turn(Spin(ANY_OFFSET, EitherWay(speed)));
    for (int i = 0; i < 10; ++i) {
        root.Put(i == firstDoor || i == secondDoor ? Diamond : Block, static_cast<float>(i) * 0.1f);
    }
    return root;
}

/// Three saws that run along a spinning triangle around a diamond.
Track Contraption46(Builder& layout) {
    const Track root = layout.Root().Line(0);
    // The fourth corner, at 360 degrees, closes it.
    const Track triangle = root.Child().Polygon(CreateArc(0, 0, 0, 480, 160, 4)).Dots();
    triangle.Loop(ANY_OFFSET, EitherWay(0.25f)).Turn(Spin(0, EitherWay(0.5f))).Put(Saw, {0, 0.33f, 0.66f});
    return root.Put(Diamond, 0);
}

/// A stretcher in the middle, later between two saws.
Track Contraption47(Builder& layout) {
    const Track root = layout.Root().Line(layout.width).Dots().Put(Stretch, 0.5f);
    if (layout.difficulty > 0.4f) {
        root.Put(Saw, {0, END});
    }
    return root;
}

/// Two stretchers that circle a diamond.
Track Contraption48(Builder& layout) {
    return StretchWheel(layout, {0, 0.5f});
}

/// Two stretchers that ride up and down on either side of a diamond.
Track Contraption49(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 80);
    HangLift(root, 0, QUARTER_RIGHT).Put(Stretch, 0);
    HangLift(root, END, QUARTER_LEFT).Put(Stretch, 0);
    return root.Put(Diamond, 0.5f);
}

/// A stretcher inside a slow wheel of three saws.
Track Contraption50(Builder& layout) {
    const Track root = layout.Root().Line(0).Put(Stretch, 0);
    root.Child().Circle(140).Dots().Turn(Spin(ANY_OFFSET, EitherWay(0.1f))).Put(Saw, Places::Evenly(3));
    return root;
}

/// Blocks on a Z-shaped conveyor.
Track Contraption51(Builder& layout) {
    const float side = layout.RandomSign();
    return BlockChute(layout, -side, side);
}

/// Saws from one side and blocks from the other that merge and run up the middle.
Track Contraption52(Builder& layout) {
    const Track root = layout.Root().Line(layout.width);
    const auto addBracket = [&](float x) {
        return root.Child(0.5f).Polygon({{x, 240}, {0, 240}, {0, -240}, {x, -240}}).Dots().Loop(0, -0.35f);
    };
    const float side = layout.RandomSign();
    addBracket(-side * layout.width).Put(Saw, Places::Evenly(6));
    addBracket(side * layout.width).Put(Block, Places::Evenly(6, 1.0f / 12));
    return root.Put(Diamond, {0.25f, 0.75f});
}

/// A stretcher between two blocks, all riding up and down.
Track Contraption53(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 40);
    for (int i = 0; i < 3; ++i) {
        HangLift(root, static_cast<float>(i) * 0.49f, QUARTER_RIGHT).Put(i == 1 ? Stretch : Block, 0);
    }
    return root;
}

/// Four lanes of blocks, like traffic in both directions.
Track Contraption54(Builder& layout) {
    const Track root = layout.Root({0, -40}).Line(320).Turn(QUARTER_RIGHT);
    const auto addLane = [&](float at, float speed) {
        return root.Child(at).Line(layout.loopWidth).Dots().Loop(ANY_OFFSET, speed).Turn(QUARTER_LEFT);
    };
    addLane(0, 0.5f).Put(Block, {0, 0.4f, 0.8f});
    addLane(0.25f, -0.5f).Put(Block, {0.2f, 0.6f});
    addLane(0.5f, 0.5f).Put(Block, {0.2f, 0.4f, 0.8f});
    addLane(0.75f, -0.5f).Put(Block, {0.2f, 0.6f});
    return root;
}

/// A corridor between two swaying walls of blades, split by blocks with diamonds in their gaps.
Track Contraption55(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth + 60);
    const Track divider = root.Child(0.5f).Line(800).Turn(QUARTER_RIGHT);
    for (int i = 0; i < 12; ++i) {
        divider.Put(i % 3 == 1 ? Diamond : Block, static_cast<float>(i) / 12);
    }
    const auto putWall = [&](float at, const Rotation& inward) {
        const Track sway = root.Child(at).Line(120).PingPong(0, 2);
        sway.Child().Line(800).Dots().Turn(QUARTER_RIGHT).Put(Blade, Places::Evenly(12), inward);
    };
    putWall(0, QUARTER_LEFT);
    putWall(END, QUARTER_RIGHT);
    return root;
}

/// A wall with one gap.
Track Contraption56(Builder& layout) {
    constexpr std::array PLACES{0.1666f, 0.3333f, 0.5f, 0.666f, 0.8333f};
    const Track root = layout.Root().Line(layout.loopWidth);
    const int gap = layout.random.Int(5);
    for (int i = 0; i < 5; ++i) {
        if (i != gap) {
            root.Put(Block, PLACES[i]);
        }
    }
    return root;
}

/// An arm of saws and an arm of blocks that sweep through each other.
Track Contraption57(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const float spin = layout.RandomSign() * 0.5f;
    const Track sawArm = root.Child().Line(640).Dots().Turn(Spin(ANY_OFFSET, spin));
    const Track blockArm = root.Child().Line(640).Dots().Turn(Spin(ANY_OFFSET, -spin));
    sawArm.Put(Saw, {0.1f, 0.3f, 0.5f, 0.7f, 0.9f});
    blockArm.Put(Block, {0, 0.2f, 0.4f, 0.6f, 0.8f});
    return root;
}

/// Two stretchers that file across the screen.
Track Contraption58(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth + layout.ByDifficulty(4, 1) * Core::cellWidth).Dots();
    return root.Turn(Fixed(SLIGHT_TILT)).Loop(ANY_OFFSET, EitherWay(0.5f)).Put(Stretch, {0, 0.5f});
}

/// Three blocks or three saws that run a figure of eight.
Track Contraption59(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track eight = root.Child().Polygon({{-120, -120}, {120, 120}, {-120, 120}, {120, -120}, {-120, -120}});
    eight.Dots().Loop(ANY_OFFSET, EitherWay(0.4f));
    const Piece piece = layout.random.Neg() < 0 ? Block : Saw;
    eight.Put(piece, {0, 0.33f, 0.66f});
    return root;
}

/// A rotor that rides up and down between two rippling walls of blocks.
Track Contraption60(Builder& layout) {
    const Track root = layout.Root().Line(layout.width);
    const Track lift = root.Child(0.5f).Line(160).Dots().Turn(QUARTER_RIGHT).PingPong(ANY_OFFSET, 0.75f);
    const float spin = layout.RandomSign() * 0.75f;
    const int count = layout.CountByDifficulty(1, 4);
    // The blade with the base comes last, so that it covers the roots of the others.
    for (int i = count - 1; i >= 0; --i) {
        lift.Put(i == 0 ? Blade : BareBlade, 0, Spin(static_cast<float>(i) / static_cast<float>(count), spin));
    }
    PutWaveBand(root, 0, QVMath::TWO_PI, QUARTER_RIGHT);
    PutWaveBand(root, END, QVMath::TWO_PI, QUARTER_RIGHT);
    return root;
}

/// Two blowfish that swing through a bowl and over an arch.
Track Contraption61(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const float shift = layout.RandomSign() * 40;
    const Track bowl = root.Child().Polygon(CreateArc(shift, 0, 180, 360, 100, 10)).Dots();
    bowl.PingPong(ANY_OFFSET, EitherWay(1.5f)).PutBlowfish(0, 0, 0.5f);
    const Track arch = root.Child().Polygon(CreateArc(-shift, 0, 0, 180, 100, 10)).Dots();
    arch.PingPong(ANY_OFFSET, EitherWay(1.5f)).PutBlowfish(0, 0.5f, 0.5f);
    return root;
}

} // namespace

std::span<const Contraption> Layouts42To61() {
    static constexpr auto LAYOUTS = std::to_array<Contraption>({
        // id, height, lowest and highest difficulty
        {42, 640, 0.5f, 1, Contraption42},      {43, 560, 0.75f, 1, Contraption43},
        {44, 560, 0.65f, 1, Contraption44},     {45, 720, 0.5f, 1, Contraption45},
        {46, 400, 0.2f, 0.9f, Contraption46},   {47, 240, 0, 0.9f, Contraption47},
        {48, 520, 0.25f, 1, Contraption48},     {49, 400, 0.25f, 1, Contraption49},
        {50, 400, 0.5f, 0.8f, Contraption50},   {51, 360, 0.2f, 0.8f, Contraption51},
        {52, 600, 0.45f, 0.99f, Contraption52}, {53, 360, 0.2f, 1, Contraption53},
        {54, 320, 0.3f, 1, Contraption54},      {55, 880, 0.7f, 1, Contraption55},
        {56, 80, 0.2f, 1, Contraption56},       {57, 720, 0.6f, 1, Contraption57},
        {58, 240, 0.35f, 1, Contraption58},     {59, 340, 0.25f, 0.99f, Contraption59},
        {60, 400, 0.2f, 1, Contraption60},      {61, 320, 0.3f, 1, Contraption61},
    });
    return LAYOUTS;
}

} // namespace gulpo::layouts
