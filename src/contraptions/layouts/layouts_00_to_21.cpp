#include <array>

#include "contraptions/layouts/assemblies.h"
#include "contraptions/layouts/catalogue.h"
#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"

namespace gulpo::layouts {

namespace {

/// Three blocks that file across the screen.
Track Contraption0(Builder& layout) {
    return layout.Root().Line(layout.loopWidth).Dots().Loop(0, EitherWay(0.5f)).Spread(Block, 3);
}

/// Three saws that surf across on a travelling wave.
Track Contraption1(Builder& layout) {
    const Track root = layout.Root().Wave(layout.loopWidth, 40, 2).Dots().Loop(0, EitherWay(0.5f));
    return root.Ripple(EitherWay(1)).Put(Saw, {0, 0.33f, 0.66f});
}

/// A saw in the middle, and a blade that stabs at it from each side.
Track Contraption2(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth + 100).Put(Saw, 0.5f);
    const Track left = root.Child(0.1f).Line(100).Dots().Beat(ANY_OFFSET, 1);
    const Track right = root.Child(0.9f).Line(100).Dots().Turn(Fixed(0.5f)).Beat(ANY_OFFSET, 1);
    left.Put(Blade, 0);
    right.Put(Blade, 0);
    return root;
}

/// Saws that circle the middle one of three blocks.
Track Contraption3(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth);
    const float speed = layout.ByDifficulty(0.5f, 1);
    const Track ring = root.Child(0.5f).Circle(80).Dots().Loop(ANY_OFFSET, EitherWay(speed)).Put(Saw, 0);
    if (layout.difficulty < 0.25f) {
        ring.Put(Diamond, 0.5f);
    } else if (layout.difficulty < 0.5f) {
        ring.Put(Saw, 0.5f);
    } else {
        ring.Put(Saw, {0.33f, 0.66f});
    }
    return root.Put(Block, {0.1f, 0.5f, 0.9f});
}

/// Three saws on a ring that breathes around a diamond.
Track Contraption4(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track ring = root.Child().Circle(80).Dots().Loop(ANY_OFFSET, EitherWay(0.75f));
    ring.Sweep("radius", 70, 120, 2.5f, ANY_OFFSET, PathMotionTypes::ZigZag).Put(Saw, {0, 0.33f, 0.66f});
    return root.Put(Diamond, 0);
}

/// A follower that guards a line, later with a partner.
Track Contraption5(Builder& layout) {
    const bool hasPartner = layout.difficulty >= 0.4f;
    const Track root = layout.Root().Line(layout.loopWidth).Dots().Follow(0.5f, 1);
    root.Put(Follower, hasPartner ? 0.2f : 0);
    if (hasPartner) {
        // A root of its own, which no end marker retires: it stays until the run is cleaned up.
        layout.Root().Line(layout.loopWidth).Follow(0.5f, 1).Put(Follower, 0);
    }
    return root;
}

/// Four droppers that drift across the screen.
Track Contraption6(Builder& layout) {
    return layout.Root().Line(layout.loopWidth).Dots().Loop(ANY_OFFSET, EitherWay(0.25f)).Spread(Dropper, 4);
}

/// A follower that circles the middle one of three saws.
Track Contraption7(Builder& layout) {
    const Track root = layout.Root().Line(0);
    root.Child().Circle(80).Dots().Follow(0, 0).Put(Follower, 0);
    root.Child().Line(layout.width).Turn(Fixed(SLIGHT_TILT)).Put(Saw, {0.1f, 0.5f, 0.9f});
    return root;
}

/// A saw inside two rings of saws that run against each other.
Track Contraption8(Builder& layout) {
    const float speed = layout.RandomSign() * 0.5f;
    const Track root = layout.Root().Line(0);
    root.Child().Circle(0).Dots().Loop(ANY_OFFSET, speed).Put(Saw, 0);
    root.Child().Circle(80).Dots().Loop(ANY_OFFSET, -speed).Put(Saw, {0, 0.5f});
    root.Child().Circle(160).Dots().Loop(ANY_OFFSET, speed).Put(Saw, {0, 0.33f, 0.66f});
    return root;
}

/// Four lanes, each with a gliding saw or a darting block.
Track Contraption9(Builder& layout) {
    const Track root = layout.Root({0, -40}).Line(320).Turn(QUARTER_RIGHT);
    for (const float at : Places::Row(4, 0.25f)) {
        const bool isSaw = layout.random.Neg() < 0;
        const Track lane = root.Child(at).Line(layout.width).Dots();
        lane.Move(isSaw ? PathMotionTypes::PingPong : PathMotionTypes::ZigZag, ANY_OFFSET, EitherWay(1));
        lane.Turn(QUARTER_LEFT).Put(isSaw ? Saw : Block, 0);
    }
    return root;
}

/// A star of five blades that turns and breathes around a diamond.
Track Contraption10(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track ring = root.Child().Circle(80).Dots().Turn(Spin(0, EitherWay(0.5f)));
    ring.Sweep("radius", 70, 120, 2.5f, ANY_OFFSET, PathMotionTypes::ZigZag);
    ring.Put(Blade, Places::Row(5, 0.2f), WithTrack());
    return root.Put(Diamond, 0);
}

/// Two double blades that weave up and down in turn.
Track Contraption11(Builder& layout) {
    const Track root = layout.Root().Line(240);
    const auto putWeaver = [&](float at, float phase) {
        const Track wave = root.Child(at).Wave(320, 40, 1.5f).Dots().PingPong(phase, 0.75f).Turn(QUARTER_LEFT);
        wave.Put(BareBlade, 0, QUARTER_LEFT).Put(Blade, 0, QUARTER_RIGHT);
    };
    const float phase = layout.RandomOffset();
    putWeaver(0, phase);
    putWeaver(END, phase + 1);
    return root;
}

/// Two double blades that jerk from side to side, one above the other.
Track Contraption12(Builder& layout) {
    const Track root = layout.Root().Line(120).Turn(QUARTER_RIGHT);
    const float speed = layout.ByDifficulty(2, 3);
    const auto putShuttle = [&](float at, float travel) {
        const Track lane = root.Child(at).Line(travel).Dots().ZigZag(ANY_OFFSET, speed).Turn(QUARTER_RIGHT);
        lane.Put(BareBlade, 0).Put(Blade, 0, Fixed(0.5f));
    };
    putShuttle(0, 100);
    putShuttle(END, 80);
    return root;
}

/// A spinning bar of three blocks that throws its ends out.
Track Contraption13(Builder& layout) {
    const Track root = layout.Root().Line(300).Dots().Turn(Spin(ANY_OFFSET, EitherWay(0.75f)));
    root.Move(PathMotionTypes::None, 0, 0).Sweep("length", 200, 400, 1, 0, PathMotionTypes::Beat);
    return root.Put(Block, {0, 0.5f, END});
}

/// A propeller that glides from side to side.
Track Contraption14(Builder& layout) {
    const Track root = layout.Root().Line(layout.width).Dots().Turn(Fixed(SLIGHT_TILT)).PingPong(ANY_OFFSET, 0.75f);
    const float spin = layout.RandomSign() * 0.5f;
    return root.Put(BareBlade, 0, Spin(0, spin)).Put(Blade, 0, Spin(0.5f, spin));
}

/// A seesaw whose two saws snap in toward the block between them.
Track Contraption15(Builder& layout) {
    const Track root = layout.Root().Line(layout.width).Dots().Turn(Wiggle(0, 5, 35));
    root.Sweep("length", 160, 400, 3, 0, PathMotionTypes::ZigZag);
    return root.Put(Saw, 0).Put(Block, 0.5f).Put(Saw, END);
}

/// Two pairs of saws and two droppers that circle a diamond.
Track Contraption16(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track ring = root.Child().Circle(120).Dots().Loop(ANY_OFFSET, EitherWay(0.25f));
    ring.Put(Saw, {-0.05f, 0.05f, 0.45f, 0.55f}).Put(Dropper, {0.25f, 0.75f});
    return root.Put(Diamond, 0);
}

/// A ring that turns in steps, with diamonds while they last and saws for the rest.
Track Contraption17(Builder& layout) {
    const Track root = layout.Root().Circle(100).Dots().Phased(ANY_OFFSET, EitherWay(0.5f));
    const auto count =
        static_cast<int>(QVMath::Lerp_clamp_ease(1, 4, layout.difficulty, EaseMethods::easeMethodOutQuart));
    for (const float at : Places::Row(count, 1 / static_cast<float>(count))) {
        root.Put(count != 1 && Core::diamondsNeeded >= 1 ? Diamond : Saw, at);
    }
    return root;
}

/// A slowly swelling wheel of five saws and a diamond, later around a blowfish.
Track Contraption18(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track ring = root.Child().Circle(80).Dots().Turn(Spin(ANY_OFFSET, EitherWay(0.5f)));
    const float swellPhase = layout.RandomOffset() * 0.5f;
    ring.Sweep("radius", 100, 200, 0.2f, swellPhase, PathMotionTypes::PingPong).Put(Saw, {0, 0.2f, 0.4f, 0.6f, 0.8f});
    if (layout.difficulty > 0.5f) {
        root.PutBlowfish(0, ANY_OFFSET, 0.5f);
    }
    ring.Put(Diamond, 0.1f);
    return root;
}

/// Two diagonal streams of saws that cross.
Track Contraption19(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track falling = root.Child().Line(2 * layout.width).Dots().Turn(Fixed(0.125f)).Loop(0, EitherWay(0.5f));
    const Track rising = root.Child().Line(2 * layout.width).Dots().Turn(Fixed(-0.125f)).Loop(0, EitherWay(0.5f));
    falling.Put(Saw, {0, 0.25f, 0.5f, 0.75f});
    rising.Put(Saw, {0.125f, 0.375f, 0.625f, 0.875f});
    return root;
}

/// Two blocks that each pace their half of the screen.
Track Contraption20(Builder& layout) {
    const Track root = layout.Root().Line(layout.width * 0.5f);
    const float travel = layout.width * 0.5f - 60;
    const Track left = root.Child(0).Line(travel).Dots().PingPong(ANY_OFFSET, 2);
    const Track right = root.Child(END).Line(travel).Dots().PingPong(ANY_OFFSET, 2);
    left.Put(Block, 0);
    right.Put(Block, 0);
    return root;
}

/// A propeller inside a wide ring with two trains of saws.
Track Contraption21(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const float direction = layout.RandomSign();
    const Track ring = root.Child().Circle(layout.width * 0.5f).Dots().Loop(ANY_OFFSET, direction * 0.5f);
    ring.Put(Saw, {0, 0.1f, 0.2f, 0.5f, 0.6f, 0.7f});
    const Track hub = root.Child().Line(0).Turn(Spin(ANY_OFFSET, direction * layout.ByDifficulty(0.5f, 1)));
    hub.Put(BareBlade, 0, WithTrack()).Put(Blade, 0, WithTrack(0.5f));
    return root;
}

} // namespace

std::span<const Contraption> Layouts0To21() {
    static constexpr auto LAYOUTS = std::to_array<Contraption>({
        // id, height, lowest and highest difficulty
        {0, 80, 0, 1, Contraption0},           {1, 180, 0, 0.9f, Contraption1},   {2, 80, 0, 0.9f, Contraption2},
        {3, 240, 0, 1, Contraption3},          {4, 320, 0, 0.9f, Contraption4},   {5, 80, 0.1f, 1, Contraption5},
        {6, 80, 0.2f, 1, Contraption6},        {7, 240, 0.2f, 1, Contraption7},   {8, 400, 0.35f, 1, Contraption8},
        {9, 320, 0.1f, 1, Contraption9},       {10, 480, 0.2f, 1, Contraption10}, {11, 400, 0.1f, 1, Contraption11},
        {12, 200, 0.4f, 1, Contraption12},     {13, 400, 0.1f, 1, Contraption13}, {14, 240, 0, 1, Contraption14},
        {15, 320, 0.15f, 0.9f, Contraption15}, {16, 320, 0.4f, 1, Contraption16}, {17, 320, 0, 0.9f, Contraption17},
        {18, 480, 0, 0.85f, Contraption18},    {19, 400, 0.4f, 1, Contraption19}, {20, 80, 0, 0.9f, Contraption20},
        {21, 400, 0.2f, 1, Contraption21},
    });
    return LAYOUTS;
}

} // namespace gulpo::layouts
