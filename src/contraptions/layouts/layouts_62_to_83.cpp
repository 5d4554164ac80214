#include <array>

#include "contraptions/layouts/assemblies.h"
#include "contraptions/layouts/catalogue.h"
#include "core/math/qv_random.h"
#include "gameplay/core.h"

namespace gulpo::layouts {

namespace {

/// A snake of saws that writhes between two rippling walls of blocks.
Track Contraption62(Builder& layout) {
    constexpr float WAVES = 0.7853982f;
    const Track root = layout.Root().Line(layout.width);
    PutWaveBand(root, 0, WAVES, QUARTER_RIGHT).Dots();
    const Track snake = root.Child(0.5f).Wave(400, 80, WAVES).Dots();
    snake.Ripple(layout.ByDifficulty(0.5f, 0.75f), ANY_OFFSET)
        .Turn(QUARTER_RIGHT)
        .Put(Saw, Places::Row(5, 0.2f, -0.1f));
    PutWaveBand(root, END, WAVES, QUARTER_LEFT).Dots();
    return root;
}

/// A tight grid of nine blocks that turns in steps, glides, jerks or circles.
Track Contraption63(Builder& layout) {
    const Track root = layout.Root();
    const float travel = layout.width * 0.5f - 40;
    switch (layout.random.Int(4)) {
    case 0:
        root.Line(0).Turn(SpinInSteps(0, EitherWay(0.5f)));
        break;
    case 1:
        root.Line(travel).PingPong(ANY_OFFSET, 2);
        break;
    case 2:
        root.Line(travel).ZigZag(ANY_OFFSET, 2);
        break;
    default:
        root.Circle(60).Loop(ANY_OFFSET, EitherWay(1));
        break;
    }
    const Track grid = root.Child().Line(220).Dots();
    for (const float at : GridPlaces()) {
        PutBlockGridRow(grid, at, 220);
    }
    return root;
}

/// A block on a pendulum, later two.
Track Contraption64(Builder& layout) {
    return SwingingBlocks(layout, /*pair=*/layout.difficulty >= 0.5f);
}

/// Three lanes of blades in pairs, the middle one running against the others.
Track Contraption65(Builder& layout) {
    const float tilt = layout.RandomSmallAngle();
    const Track root = layout.Root({0, -60}).Line(400).Turn(Fixed(tilt + 0.25f));
    float direction = layout.RandomSign();
    for (const float at : Places::Row(3, 0.333f)) {
        const float offset = layout.RandomOffset();
        const float speed = layout.random.Range(0.3f, 0.5f);
        const Track lane = root.Child(at).Line(720).Dots().Turn(QUARTER_RIGHT).Loop(offset, direction * speed);
        lane.Put(Blade, {0, 0.185f, 0.5f, 0.685f});
        direction = -direction;
    }
    return root;
}

/// Three blades that race round a circle, each lying along it.
Track Contraption66(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track ring = root.Child().Circle(120).Dots().Loop(ANY_OFFSET, EitherWay(0.75f));
    ring.Put(Blade, Places::Row(3, 0.333f), WithTrack());
    return root;
}

/// A long hall of shivering blocks, with saws that dart across it and diamonds down its middle.
Track Contraption67(Builder& layout) {
    constexpr float STEP = 0.083333336f;
    const Track root = layout.Root({0, -40}).Line(layout.width - 40);
    const Track middle = root.Child(0.5f).Line(800).Turn(QUARTER_RIGHT);
    for (int i = 0; i < 12; ++i) {
        const auto place = static_cast<float>(i);
        if (i % 2 == 0) {
            const Track lane = middle.Child(place * STEP).Line(layout.width - 40).Dots();
            lane.ZigZag(place * 0.05f, 2).Turn(QUARTER_RIGHT).Put(Saw, 0);
        } else if (layout.random.Float(1) < layout.difficulty * 0.5f) {
            middle.Put(Block, place * STEP, Shiver(place * 0.1f));
        } else {
            middle.Put(Diamond, place * STEP);
        }
    }
    for (const float side : {0.0f, END}) {
        const Track column = root.Child(side).Line(800).Turn(QUARTER_RIGHT);
        for (int i = 1; i < 12; i += 2) {
            const auto place = static_cast<float>(i);
            column.Put(Block, place * STEP, Shiver(place * 0.1f));
        }
    }
    return root;
}

/// A seesaw with three double blades across it, and a diamond between two of them.
Track Contraption68(Builder& layout) {
    const Track root = layout.Root().Line(layout.width - layout.ByDifficulty(40, 80)).Dots().Turn(Wiggle(0, 5, 35));
    for (const float at : {0.0f, 0.5f, END}) {
        root.Put(Blade, at, Fixed(0.25f)).Put(Blade, at, Fixed(0.75f));
    }
    const float side = layout.RandomSign();
    return root.Put(Diamond, side < 0 ? 0.25f : 0.75f);
}

/// Two swaying whirls of blades that turn against each other around a diamond.
Track Contraption69(Builder& layout) {
    const Track root = layout.Root().Line(80).PingPong(ANY_OFFSET, EitherWay(0.5f));
    const float spin = layout.RandomSign() * layout.ByDifficulty(0.25f, 0.5f);
    const Track outer = root.Child().Circle(200).Dots().Turn(Spin(ANY_OFFSET, spin));
    PutLeaningBlades(outer, 5, 0.2f, 0.3f);
    const Track inner = root.Child().Circle(120).Dots().Turn(Spin(ANY_OFFSET, -spin));
    PutLeaningBlades(inner, 3, 0.333f, -0.333f);
    return root.Put(Diamond, 0);
}

/// A gliding wall in which every other block is a dropper.
Track Contraption70(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth).PingPong(ANY_OFFSET, EitherWay(0.5f));
    for (int i = 0; i < 6; ++i) {
        root.Put(i % 2 == 0 ? Block : Dropper, static_cast<float>(i) / 6);
    }
    return root;
}

/// A huge turning cross of saws, always with two diamonds.
Track Contraption71(Builder& layout) {
    constexpr float STEP = 0.14285715f;
    const Track root = layout.Root().Line(0).Dots().Turn(Spin(0, EitherWay(0.4f)));
    const Track firstArm = root.Child().Line(960).Dots().Put(Saw, Places::Row(7, STEP, 0.071f));
    const Track secondArm = root.Child().Line(960).Dots().Turn(QUARTER_RIGHT);
    for (int i = 0; i < 7; ++i) {
        if (i != 3) { // the first arm has a saw there
            secondArm.Put(Saw, static_cast<float>(i) * STEP + 0.071f);
        }
    }
    Core::diamondsNeeded = 1;
    firstArm.Put(Diamond, STEP);
    Core::diamondsNeeded = 1;
    secondArm.Put(Diamond, 0.71428573f);
    return root;
}

/// A revolving wall of four blowfish that puff up in turn.
Track Contraption72(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth).Dots().Turn(Spin(ANY_OFFSET, EitherWay(0.35f)));
    for (int i = 0; i < 4; ++i) {
        const auto place = static_cast<float>(i);
        root.PutBlowfish(place * 0.33f, place * 0.5f, 0.4f);
    }
    return root;
}

/// A blowfish on a pendulum, later two.
Track Contraption73(Builder& layout) {
    const Track root = layout.Root({0, 100}).Line(layout.loopWidth + 80);
    for (const float at : PendulumPlaces(/*pair=*/layout.difficulty >= 0.75f)) {
        const float phase = layout.RandomOffset();
        HangPendulum(root, at, phase, 6).PutBlowfish(END, phase + 0.25f, 0.833f);
    }
    return root;
}

/// A square of blocks that jerks to and fro between two others.
Track Contraption74(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth);
    const Track shuttle = root.Child(0.5f).Line(80).Dots().ZigZag(ANY_OFFSET, layout.ByDifficulty(2, 3));
    CreateBlockBlock(shuttle);
    CreateBlockBlock(root, 0);
    CreateBlockBlock(root, END);
    return root;
}

/// A gate between two squares of blocks that glides from side to side.
Track Contraption75(Builder& layout) {
    return SlidingGate(layout, 180);
}

/// A wide revolving grid of nine blocks, with a diamond near its middle.
Track Contraption76(Builder& layout) {
    const Track root = layout.Root().Line(0).Turn(Spin(0, EitherWay(layout.ByDifficulty(0.25f, 0.5f))));
    const Track grid = root.Child().Line(400);
    int rowIndex = 0;
    for (const float at : GridPlaces()) {
        const Track row = PutBlockGridRow(grid, at, 400);
        if (rowIndex++ == 1) {
            row.Put(Diamond, 0.333f);
        }
    }
    return root;
}

/// Blocks and saws on two chevrons that cross twice.
Track Contraption77(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const float speed = layout.ByDifficulty(0.25f, 0.5f) * layout.RandomSign();
    const auto addChevron = [&](float endX, float tipX) {
        return root.Child().Polygon({{endX, 360}, {tipX, 0}, {endX, -360}}).Dots().Loop(0, speed);
    };
    const float edge = layout.width * 0.5f;
    addChevron(edge + 40, -edge + 40).Put(Block, Places::Evenly(6));
    addChevron(-edge - 40, edge - 40).Put(Saw, Places::Evenly(6, 1.0f / 12));
    return root;
}

/// Droppers on a staircase.
Track Contraption78(Builder& layout) {
    const float far = layout.RandomSign() * layout.width;
    const float near = far * 0.25f;
    const Track root = layout.Root().Polygon({{-far, 120},
                                              {-near, 120},
                                              {-near, 39.6f},
                                              {0, 39.6f},
                                              {0, -39.6f},
                                              {near, -39.6f},
                                              {near, -120},
                                              {far, -120}});
    root.Dots().Loop(ANY_OFFSET, EitherWay(0.25f));
    return root.Put(Dropper, Places::Evenly(layout.CountByDifficulty(4, 6)));
}

/// Droppers, saws and blocks that patrol a square standing on its corner.
Track Contraption79(Builder& layout) {
    const Track root = layout.Root().Line(0);
    const Track square = root.Child().Polygon({{0, -160}, {-160, 0}, {0, 160}, {160, 0}, {0, -160}}).Dots();
    square.Loop(ANY_OFFSET, EitherWay(layout.ByDifficulty(0.25f, 0.5f)));
    square.Put(Dropper, 0.05f).Put(Saw, {0.25f, 0.35f}).Put(Dropper, 0.55f).Put(Block, {0.75f, 0.85f});
    return root;
}

/// A follower between two lanes of blocks.
Track Contraption80(Builder& layout) {
    const Track root = layout.Root().Line(160).Turn(QUARTER_RIGHT);
    for (int i = 0; i < 3; ++i) {
        const Track lane = root.Child(static_cast<float>(i) * 0.49f).Dots().Turn(QUARTER_LEFT);
        if (i == 1) {
            lane.Line(layout.loopWidth).Follow(0, 0).Put(Follower, 0);
        } else {
            lane.Line(layout.loopWidth + 40).Loop(ANY_OFFSET, EitherWay(0.25f)).Put(Block, {0, 0.33f, 0.66f});
        }
    }
    return root;
}

/// Two diamonds that file across the screen, each between two whirling blades.
Track Contraption81(Builder& layout) {
    const Track root = layout.Root().Line(layout.loopWidth + layout.ByDifficulty(6, 4) * Core::cellWidth).Dots();
    root.Turn(Fixed(SLIGHT_TILT)).Loop(ANY_OFFSET, EitherWay(0.5f));
    for (const float at : {0.0f, 0.5f}) {
        const Track guard = root.Child(at).Circle(80).Turn(Spin(ANY_OFFSET, EitherWay(0.5f)));
        guard.Put(Blade, 0, Fixed(0.35f)).Put(Blade, 0.5f, Fixed(0.85f));
        root.Put(Diamond, at);
    }
    return root;
}

/// A rocking conveyor that carries blocks and a diamond from one fat blowfish to another.
Track Contraption82(Builder& layout) {
    const Track root = layout.Root().Line(0).Turn(Wiggle(ANY_OFFSET, 3, 40));
    const Track belt = root.Child().Line(440).Dots().Turn(QUARTER_RIGHT).Loop(ANY_OFFSET, EitherWay(0.75f));
    belt.Put(Block, 0).Put(Diamond, 0.165f).Put(Block, {0.33f, 0.66f});
    root.Child().Line(440).Turn(QUARTER_RIGHT).PutBlowfish(0, 0, 0).PutBlowfish(END, 0, 0);
    return root;
}

/// Droppers and diamonds that bob on a wave.
Track Contraption83(Builder& layout) {
    const Track root = layout.Root().Wave(layout.loopWidth, 40, 2).Dots().Ripple(EitherWay(1));
    return root.Put(Dropper, Places::Row(4, 0.25f, 0.125f)).Put(Diamond, {0.25f, 0.5f, 0.75f});
}

} // namespace

std::span<const Contraption> Layouts62To83() {
    static constexpr auto LAYOUTS = std::to_array<Contraption>({
        // id, height, lowest and highest difficulty
        {62, 400, 0.35f, 1, Contraption62},    {63, 360, 0.4f, 0.9f, Contraption63},
        {64, 200, 0.35f, 1, Contraption64},    {65, 400, 0.4f, 0.99f, Contraption65},
        {66, 480, 0.4f, 1, Contraption66},     {67, 800, 0.65f, 1, Contraption67},
        {68, 400, 0.2f, 1, Contraption68},     {69, 480, 0.65f, 1, Contraption69},
        {70, 160, 0.5f, 0.9f, Contraption70},  {71, 880, 0.6f, 1, Contraption71},
        {72, 560, 0.5f, 1, Contraption72},     {73, 280, 0.25f, 1, Contraption73},
        {74, 160, 0.25f, 0.8f, Contraption74}, {75, 160, 0.25f, 0.9f, Contraption75},
        {76, 480, 0.4f, 0.9f, Contraption76},  {77, 720, 0.7f, 0.9f, Contraption77},
        {78, 360, 0.2f, 0.9f, Contraption78},  {79, 360, 0.6f, 0.9f, Contraption79},
        {80, 240, 0.55f, 0.9f, Contraption80}, {81, 240, 0.3f, 1, Contraption81},
        {82, 560, 0.5f, 1, Contraption82},     {83, 240, 0.2f, 1, Contraption83},
    });
    return LAYOUTS;
}

} // namespace gulpo::layouts
