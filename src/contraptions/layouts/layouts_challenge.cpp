#include <array>

#include "contraptions/layouts/assemblies.h"
#include "contraptions/layouts/catalogue.h"
#include "core/math/qv_random.h"

namespace gulpo::layouts {

namespace {

/// Three draws, of which the first is not used; dropping it would change every challenge that has one of these.
void PutSpinningBlade(Builder& layout, Track track, float at) {
    layout.RandomOffset();
    track.Put(Blade, at, Spin(ANY_OFFSET, EitherWay(0.5f)));
}

/// A closed row of droppers, which must be lured down.
Track Contraption1000(Builder& layout) {
    return layout.Root().Line(layout.width).Dots().Loop(ANY_OFFSET, 0).Spread(Dropper, 7);
}

/// A bar of two blocks that glides from side to side.
Track Contraption1001(Builder& layout) {
    return SlidingBar(layout, PathMotionTypes::PingPong, 0.75f, {0, 0.5f});
}

/// A bar of three blocks that glides from side to side.
Track Contraption1002(Builder& layout) {
    return SlidingBar(layout, PathMotionTypes::PingPong, 0.75f, {0, 0.5f, END});
}

/// A wall whose blocks spring apart on every beat.
Track Contraption1003(Builder& layout) {
    const Track root = layout.Root().Line(300).Dots().Move(PathMotionTypes::None, 0, 0);
    return root.Sweep("length", 500, 1000, 2, 0, PathMotionTypes::Beat).Put(Block, Places::Evenly(6));
}

/// A block on a pendulum.
Track Contraption1004(Builder& layout) {
    return SwingingBlocks(layout, /*pair=*/false);
}

/// Two blocks on pendulums.
Track Contraption1005(Builder& layout) {
    return SwingingBlocks(layout, /*pair=*/true);
}

/// A block on a pendulum that itself glides from side to side.
Track Contraption1006(Builder& layout) {
    const Track root = layout.Root({0, 100}).Line(layout.width).Dots().PingPong(0, 0.5f);
    HangPendulum(root, 0, ANY_OFFSET, 8).Put(Block, END);
    return root;
}

/// Three blocks and a diamond that cross the screen in steps.
Track Contraption1007(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth).Phased(ANY_OFFSET, EitherWay(0.6f));
    return root.Put(Block, {0, 0.33f, 0.66f}).Put(Diamond, 0.166f);
}

/// One stretcher or two, anywhere on a line.
Track Contraption1009(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 40).Dots().Turn(Fixed(SLIGHT_TILT));
    const float at = layout.RandomOffset();
    root.Put(Stretch, at);
    if (layout.choices.Int(100) < 50) {
        root.Put(Stretch, at + 0.5f);
    }
    return root;
}

/// A pair of droppers that drifts across the screen.
Track Contraption1010(Builder& layout) {
    return layout.Root().Line(layout.loopWidth).Dots().Loop(ANY_OFFSET, EitherWay(0.25f)).Put(Dropper, {0, 0.2f});
}

/// A row of three blowfish that sweeps up and down a long stretch.
Track Contraption1011(Builder& layout) {
    const Track root = layout.Root().Line(680).Dots().PingPong(ANY_OFFSET, 0.65f).Turn(QUARTER_RIGHT);
    const Track row = root.Child().Line(layout.width - 40).Turn(QUARTER_RIGHT);
    const float phase = layout.RandomOffset();
    row.PutBlowfish(0.5f, phase, 0.5f).PutBlowfish(0, phase + 0.5f, 0.5f).PutBlowfish(END, phase + 0.5f, 0.5f);
    return root;
}

/// A wide ring of saws and blocks around a blowfish, a stretcher, a ring of saws or a bar of blocks.
Track Contraption1012(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track ring = root.Child().Circle(200).Dots().Loop(0, EitherWay(0.25f));
    for (const float at : Places::Row(8, 0.125f)) {
        const Piece piece = layout.random.Neg() < 0 ? Saw : Block;
        ring.Put(piece, at);
    }
    switch (layout.random.Int(4)) {
    case 0:
        root.Child().Line(160).Dots().PingPong(ANY_OFFSET, 0.75f).PutBlowfish(0, ANY_OFFSET, 0.5f);
        break;
    case 1:
        root.Put(Stretch, 0);
        break;
    case 2:
        root.Child().Circle(100).Dots().Loop(0, EitherWay(0.25f)).Put(Saw, {0, 0.25f, 0.5f, 0.75f});
        break;
    default:
        root.Child().Line(160).Dots().Turn(SpinInSteps(0, EitherWay(1))).Put(Block, {0, 0.49f, 0.98f});
        break;
    }
    return root;
}

/// A diamond at the heart of four wheels, of blocks and of saws in turn.
Track Contraption1013(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const auto addWheel = [&](float radius, float spin) {
        return root.Child().Circle(radius).Dots().Turn(Spin(ANY_OFFSET, spin));
    };
    addWheel(80, 0.25f).Put(Block, Places::Evenly(3), WithTrack());
    addWheel(160, -0.25f).Put(Saw, Places::Evenly(7));
    addWheel(240, 0.25f).Put(Block, Places::Evenly(11), WithTrack());
    addWheel(320, -0.25f).Put(Saw, Places::Evenly(15));
    return root.Put(Diamond, 0);
}

/// A row of three blowfish with one missing; later a dropper may wait in a gap in the middle.
Track Contraption1014(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 40);
    const bool isHard = layout.difficulty > 0.5f;
    const float phase = isHard ? layout.RandomOffset() : 0;
    const int gap = layout.random.Int(3);
    if (gap != 0) {
        root.PutBlowfish(0, phase + 0.5f, 0.5f);
    }
    if (gap != 1) {
        root.PutBlowfish(0.5f, phase, 0.5f);
    }
    if (gap != 2) {
        root.PutBlowfish(END, phase + 0.5f, 0.5f);
    }
    if (gap == 1) {
        const bool isTrapped = layout.RandomSign() < 0; // drawn at every difficulty
        if (isTrapped && isHard) {
            root.Put(Dropper, 0.5f);
        }
    }
    return root;
}

/// Three stretchers that circle a diamond.
Track Contraption1015(Builder& layout) {
    return StretchWheel(layout, {0, 0.33f, 0.66f});
}

/// A gate between two squares of blocks that sways a little.
Track Contraption1016(Builder& layout) {
    return SlidingGate(layout, 120);
}

/// A rainbow of four arches, each with a dropper or a saw swinging over it.
Track Contraption1017(Builder& layout) {
    const Track root = layout.Root({0, -120}).Line(0);
    for (const float radius : {60.0f, 120.0f, 180.0f, 240.0f}) {
        const Track arch = root.Child().Polygon(CreateArc(0, 0, 0, 180, radius, 10)).Dots();
        arch.PingPong(ANY_OFFSET, EitherWay(1));
        const Piece piece = layout.CoinToss() ? Dropper : Saw;
        arch.Put(piece, 0);
    }
    return root;
}

/// One lane with a gliding block or a darting saw.
Track Contraption1018(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 40).Dots().Turn(Fixed(SLIGHT_TILT));
    if (layout.RandomSign() < 0) {
        return root.PingPong(ANY_OFFSET, 2).Put(Block, 0);
    }
    return root.ZigZag(ANY_OFFSET, 1.25f).Put(Saw, 0);
}

/// A spinning blade that flies across the screen, followed by another or by a diamond.
Track Contraption1019(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth + 160).Dots();
    root.Loop(ANY_OFFSET, EitherWay(1)).Turn(Fixed(SLIGHT_TILT));
    const bool hasDiamond = layout.random.Int(100) < 40;
    PutSpinningBlade(layout, root, 0);
    if (hasDiamond) {
        root.Put(Diamond, 0.5f);
    } else {
        PutSpinningBlade(layout, root, 0.5f);
    }
    return root;
}

/// Blocks on a conveyor that is shaped like a Z or like a U on its side.
Track Contraption1020(Builder& layout) {
    const float side = layout.RandomSign();
    const float exitSide = layout.CoinToss() ? side : -side;
    return BlockChute(layout, -side, exitSide);
}

/// A wall with a wide gap, in which two saws jerk to and fro.
Track Contraption1021(Builder& layout) {
    const auto shift = static_cast<float>(layout.random.Range(-40, 40));
    const Track root = layout.Root({shift, 0}).Line(600);
    for (const int place : {0, 1, 2, 6, 7, 8}) {
        root.Put(Block, static_cast<float>(place) / 9 + 1.0f / 18);
    }
    root.Child(0.5f).Line(60).ZigZag(0, 2.5f).Child().Line(60).Put(Saw, {0, END});
    return root;
}

/// A surprise: a saw or two, a block or two, a dropper, a blade, a blowfish or a follower.
Track Contraption1022(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - 80);
    const int kind = layout.random.Int(6);
    if (kind == 5) {
        return root.Dots().Line(layout.loopWidth).Follow(0, 0).Put(Follower, 0);
    }
    const float at = layout.RandomOffset();
    if (kind <= 1) {
        const Piece piece = kind == 0 ? Saw : Block;
        root.Put(piece, at);
        if (layout.CoinToss()) {
            root.Put(piece, at + 0.5f);
        }
    } else if (kind == 2) {
        root.Put(Dropper, at);
    } else if (kind == 3) {
        PutSpinningBlade(layout, root, at);
    } else {
        root.PutBlowfish(at, ANY_OFFSET, 0.5f);
    }
    return root;
}

} // namespace

std::span<const Contraption> ChallengeLayouts() {
    static constexpr auto LAYOUTS = std::to_array<Contraption>({
        // id, height, lowest and highest difficulty
        {1000, 80, 0.5f, 1, Contraption1000},     {1001, 80, 0, 0.5f, Contraption1001},
        {1002, 80, 0, 0.5f, Contraption1002},     {1003, 80, 0, 0.5f, Contraption1003},
        {1004, 200, 0.1f, 0.9f, Contraption1004}, {1005, 200, 0.1f, 0.9f, Contraption1005},
        {1006, 200, 0.1f, 0.9f, Contraption1006}, {1007, 80, 0.1f, 0.9f, Contraption1007},
        {1009, 320, 0, 1, Contraption1009},       {1010, 80, 0, 1, Contraption1010},
        {1011, 800, 0, 1, Contraption1011},       {1012, 480, 0, 1, Contraption1012},
        {1013, 640, 0, 1, Contraption1013},       {1014, 120, 0, 1, Contraption1014},
        {1015, 520, 0.25f, 1, Contraption1015},   {1016, 160, 0.25f, 0.9f, Contraption1016},
        {1017, 320, 0.4f, 0.9f, Contraption1017}, {1018, 80, 0, 1, Contraption1018},
        {1019, 160, 0, 1, Contraption1019},       {1020, 360, 0, 1, Contraption1020},
        {1021, 80, 0.2f, 1, Contraption1021},     {1022, 160, 0, 1, Contraption1022},
    });
    return LAYOUTS;
}

} // namespace gulpo::layouts
