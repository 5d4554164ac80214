// Layouts from 42 on, the challenges' own among them.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "support/layout_reckoning.h"

namespace gulpo::test::reckoning {
namespace {

constexpr int SEED = 42;
constexpr float LW = W + 80;

float Lerp(float from, float to, float t) {
    return (to - from) * t + from;
}

/// A spin of `Normal` rotation, in degrees.
float Spin(float pulse, float offset, float velocity) {
    return pulse * 360 * velocity + offset * 360;
}

/// The phase of a wave whose crests travel at that speed.
float Ripple(float pulse, float offset, float speed) {
    return Lerp(-2 * PI, 2 * PI, Loop(pulse, offset, speed));
}

/// Straight from corner to corner, `at` of the way along them all.
Vec2 AlongCorners(const std::vector<Vec2>& corners, float at) {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        total += glm::distance(corners[i - 1], corners[i]);
    }
    float left = total * at;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float span = glm::distance(corners[i - 1], corners[i]);
        if (left <= span) {
            return corners[i - 1] + (corners[i] - corners[i - 1]) * (left / span);
        }
        left -= span;
    }
    return corners.back();
}

struct Case {
    int id;
    float difficulty;
    int budget;
    float pulse;
    Reckoning monsters;
};

/// Five blocks on an upright rippling wave of 400, from a side of the playfield; draws its direction.
void PutWaveBand(std::vector<Monster>& out, Draws& draw, float p, float x, float waves, float upright) {
    const float phase = Ripple(p, 0, draw.sign() * 0.5f);
    for (int i = 0; i < 5; ++i) {
        const Vec2 along = OnWave(400, 10, waves, phase, Wrap(i * 0.2f - 0.1f));
        out.emplace_back(GizmoTypes::Block, Vec2(x, 0) + Turned(along, upright), upright);
    }
}

const std::vector<Case> CASES{
    // One direction for the wheel and its four spinning pairs; the wheel's phase, then each pair's.
    {43, 0.8f, 3, 0.35f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const float wheel = Loop(p, draw.o(), s * 0.25f);
         std::vector<Monster> out;
         for (int i = 0; i < 4; ++i) {
             const Vec2 hub = OnCircle(W / 2, Wrap(wheel + i * 0.25f));
             const float turn = Spin(p, draw.o(), s * 0.5f);
             out.emplace_back(GizmoTypes::Saw, hub + Turned(OnCircle(W / 4, 0), turn));
             out.emplace_back(GizmoTypes::Saw, hub + Turned(OnCircle(W / 4, 0.5f), turn));
         }
         return out;
     }},
    // Two doors drawn first, then the wall's phase and direction; a diamond in each door while the budget lasts.
    {45, 0.6f, 1, 0.2f,
     [](Draws& draw, float p) {
         const int first = draw.below(2) + 2;
         const int second = draw.below(2) + 6;
         const float offset = draw.o();
         const float turn = Spin(p, offset, Lerp(0.1f, 0.25f, 0.6f) * draw.sign());
         std::vector<Monster> out;
         for (int i = 0; i < 10; ++i) {
             const Vec2 at = Turned(OnLine(720, i * 0.1f), turn);
             if (i == first) {
                 out.emplace_back(GizmoTypes::Diamond, at, 0.0f);
             } else if (i != second) {
                 out.emplace_back(GizmoTypes::Block, at, turn);
             }
         }
         return out;
     }},
    // A rotor that rides up and down the middle between two rippling walls: at 0.5 it has two blades, the bare one
    // first and half a turn round.
    {60, 0.5f, 3, 0.3f,
     [](Draws& draw, float p) {
         const Vec2 rotor = Turned(OnLine(160, ThereAndBack(p, draw.o(), 0.75f, false)), 90);
         const float v = draw.sign() * 0.75f;
         std::vector<Monster> out{{GizmoTypes::Blade, rotor, 90 + Spin(p, 0.5f, v)},
                                  {GizmoTypes::Blade, rotor, 90 + Spin(p, 0, v)}};
         PutWaveBand(out, draw, p, -W / 2, 2 * PI, 90);
         PutWaveBand(out, draw, p, OnLine(W, 0.99f).x, 2 * PI, 90);
         return out;
     }},
    // A snake of saws between two walls of blocks, each wall upright the other way round.
    {62, 0.6f, 3, 0.45f,
     [](Draws& draw, float p) {
         constexpr float WAVES = 0.7853982f;
         std::vector<Monster> out;
         PutWaveBand(out, draw, p, -W / 2, WAVES, 90);
         const float phase = Ripple(p, draw.o(), Lerp(0.5f, 0.75f, 0.6f));
         for (int i = 0; i < 5; ++i) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnWave(400, 80, WAVES, phase, Wrap(i * 0.2f - 0.1f)), 90));
         }
         PutWaveBand(out, draw, p, OnLine(W, 0.99f).x, WAVES, -90);
         return out;
     }},
    // Two brackets that run up the middle, saws from one side and blocks from the other.
    {52, 0.6f, 3, 0.3f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const float motion = Loop(p, 0, -0.35f);
         std::vector<Monster> out;
         for (const auto& [side, kind, first] :
              {std::tuple(-s, GizmoTypes::Saw, 0.0f), std::tuple(s, GizmoTypes::Block, 1 / 12.0f)}) {
             const std::vector<Vec2> bracket{{side * W, 240}, {0, 240}, {0, -240}, {side * W, -240}};
             for (int i = 0; i < 6; ++i) {
                 out.emplace_back(kind, AlongCorners(bracket, Wrap(motion + i / 6.0f + first)));
             }
         }
         out.emplace_back(GizmoTypes::Diamond, OnLine(W, 0.25f), 0.0f);
         out.emplace_back(GizmoTypes::Diamond, OnLine(W, 0.75f), 0.0f);
         return out;
     }},
    // One direction, and the two arms turn against each other, each from its own angle.
    {57, 0.6f, 3, 0.37f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const float sawTurn = Spin(p, draw.o(), s * 0.5f);
         const float blockTurn = Spin(p, draw.o(), -s * 0.5f);
         std::vector<Monster> out;
         for (const float at : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnLine(640, at), sawTurn));
         }
         for (const float at : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
             out.emplace_back(GizmoTypes::Block, Turned(OnLine(640, at), blockTurn), blockTurn);
         }
         return out;
     }},
    // An upright, slightly tilted stack 60 below the centre of three lanes; each lane's phase before its speed.
    {65, 0.6f, 3, 0.41f,
     [](Draws& draw, float p) {
         const float stack = (draw.tilt() + 0.25f) * 360;
         float direction = draw.sign();
         std::vector<Monster> out;
         for (int lane = 0; lane < 3; ++lane) {
             const float offset = draw.o();
             const float velocity = direction * draw.stream.Range(0.3f, 0.5f);
             const Vec2 laneAt = Vec2(0, -60) + Turned(OnLine(400, lane * 0.333f), stack);
             for (const float at : {0.0f, 0.185f, 0.5f, 0.685f}) {
                 const Vec2 along = OnLine(720, Wrap(Loop(p, offset, velocity) + at));
                 out.emplace_back(GizmoTypes::Blade, laneAt + Turned(along, stack + 90), stack + 90);
             }
             direction = -direction;
         }
         return out;
     }},
    // A swaying hub, then one direction for two wheels of leaning blades that turn against each other.
    {69, 0.7f, 3, 0.3f,
     [](Draws& draw, float p) {
         const float sway = draw.o();
         const Vec2 hub = OnLine(80, ThereAndBack(p, sway, draw.sign() * 0.5f, false));
         const float v = draw.sign() * Lerp(0.25f, 0.5f, 0.7f);
         std::vector<Monster> out;
         out.reserve(9);
         const float outer = Spin(p, draw.o(), v);
         for (int i = 0; i < 5; ++i) {
             out.emplace_back(GizmoTypes::Blade, hub + Turned(OnCircle(200, i * 0.2f), outer),
                              outer + (0.3f - i * 0.2f) * 360);
         }
         const float inner = Spin(p, draw.o(), -v);
         for (int i = 0; i < 3; ++i) {
             out.emplace_back(GizmoTypes::Blade, hub + Turned(OnCircle(120, i * 0.333f), inner),
                              inner + (-0.333f - i * 0.333f) * 360);
         }
         out.emplace_back(GizmoTypes::Diamond, hub, 0.0f);
         return out;
     }},
    // A turning cross, whose second arm has no middle saw; two diamonds although the budget is spent.
    {71, 0.7f, 0, 0.2f,
     [](Draws& draw, float p) {
         const float turn = Spin(p, 0, draw.sign() * 0.4f);
         std::vector<Monster> out;
         for (const float arm : {0.0f, 90.0f}) {
             for (int i = 0; i < 7; ++i) {
                 if (arm == 0 || i != 3) {
                     out.emplace_back(GizmoTypes::Saw, Turned(OnLine(960, i * 0.14285715f + 0.071f), turn + arm));
                 }
             }
         }
         out.emplace_back(GizmoTypes::Diamond, Turned(OnLine(960, 0.14285715f), turn), 0.0f);
         out.emplace_back(GizmoTypes::Diamond, Turned(OnLine(960, 0.71428573f), turn + 90), 0.0f);
         return out;
     }},
    // A tilted conveyor five cells wider than the loop at 0.5, carrying two spinning pairs of blades with a diamond
    // each; the conveyor draws tilt, phase and direction, then each pair its angle and direction.
    {81, 0.5f, 3, 0.6f,
     [](Draws& draw, float p) {
         const float tilt = draw.tilt() * 360;
         const float offset = draw.o();
         const float motion = Loop(p, offset, draw.sign() * 0.5f);
         std::vector<Monster> out;
         for (const float at : {0.0f, 0.5f}) {
             const Vec2 hub = Turned(OnLine(LW + 5 * 40, Wrap(motion + at)), tilt);
             const float turnOffset = draw.o();
             const float turn = tilt + Spin(p, turnOffset, draw.sign() * 0.5f);
             out.emplace_back(GizmoTypes::Blade, hub + Turned(OnCircle(80, 0), turn), turn + 0.35f * 360);
             out.emplace_back(GizmoTypes::Blade, hub + Turned(OnCircle(80, 0.5f), turn), turn + 0.85f * 360);
             out.emplace_back(GizmoTypes::Diamond, hub, 0.0f);
         }
         return out;
     }},
    // Two chevrons that cross twice, both running one way at a speed by the difficulty.
    {77, 0.8f, 3, 0.25f,
     [](Draws& draw, float p) {
         const float motion = Loop(p, 0, Lerp(0.25f, 0.5f, 0.8f) * draw.sign());
         const float edge = W / 2;
         const std::vector<Vec2> blocks{{edge + 40, 360}, {-edge + 40, 0}, {edge + 40, -360}};
         const std::vector<Vec2> saws{{-edge - 40, 360}, {edge - 40, 0}, {-edge - 40, -360}};
         std::vector<Monster> out;
         out.reserve(12);
         for (int i = 0; i < 6; ++i) {
             out.emplace_back(GizmoTypes::Block, AlongCorners(blocks, Wrap(motion + i / 6.0f)), 0.0f);
         }
         for (int i = 0; i < 6; ++i) {
             out.emplace_back(GizmoTypes::Saw, AlongCorners(saws, Wrap(motion + i / 6.0f + 1 / 12.0f)));
         }
         return out;
     }},
    // A staircase down from one side to the other, drawn first; at 0.5 five droppers on it.
    {78, 0.5f, 3, 0.4f,
     [](Draws& draw, float p) {
         const float far = draw.sign() * W;
         const float near = far / 4;
         const std::vector<Vec2> stairs{{-far, 120}, {-near, 120},   {-near, 39.6f}, {0, 39.6f},
                                        {0, -39.6f}, {near, -39.6f}, {near, -120},   {far, -120}};
         const float offset = draw.o();
         const float motion = Loop(p, offset, draw.sign() * 0.25f);
         std::vector<Monster> out;
         out.reserve(5);
         for (int i = 0; i < 5; ++i) {
             out.emplace_back(GizmoTypes::Dropper, AlongCorners(stairs, Wrap(motion + i / 5.0f)));
         }
         return out;
     }},
    // Four wheels round a diamond, turning each way in turn: 3 blocks, 7 saws, 11 blocks and 15 saws.
    {1013, 0.5f, 3, 0.6f,
     [](Draws& draw, float p) {
         std::vector<Monster> out;
         for (int ring = 1; ring <= 4; ++ring) {
             const float turn = Spin(p, draw.o(), ring % 2 == 1 ? 0.25f : -0.25f);
             const int count = ring * 4 - 1;
             for (int i = 0; i < count; ++i) {
                 const Vec2 at = Turned(OnCircle(ring * 80.0f, static_cast<float>(i) / count), turn);
                 out.emplace_back(ring % 2 == 1 ? GizmoTypes::Block : GizmoTypes::Saw, at);
             }
         }
         out.emplace_back(GizmoTypes::Diamond, Vec2(0, 0), 0.0f);
         return out;
     }},
    // Four arches 120 below the centre, each with its phase, its direction and then a dropper or a saw.
    {1017, 0.6f, 3, 0.5f,
     [](Draws& draw, float p) {
         std::vector<Monster> out;
         for (int ring = 1; ring <= 4; ++ring) {
             std::vector<Vec2> arch;
             arch.reserve(10);
             for (int i = 0; i < 10; ++i) {
                 arch.push_back(OnCircle(ring * 60.0f, i * 18 / 360.0f));
             }
             const float offset = draw.o();
             const float along = ThereAndBack(p, offset, draw.sign(), false);
             const GizmoTypes kind = draw.below(100) < 50 ? GizmoTypes::Dropper : GizmoTypes::Saw;
             out.emplace_back(kind, Vec2(0, -120) + AlongCorners(arch, along));
         }
         return out;
     }},
    // A whole shift of the wall, drawn first; two saws that jerk to and fro in its gap.
    {1021, 0.5f, 3, 0.3f,
     [](Draws& draw, float p) {
         const Vec2 wall(static_cast<float>(draw.stream.Range(-40, 40)), 0);
         std::vector<Monster> out;
         for (const int place : {0, 1, 2, 6, 7, 8}) {
             out.emplace_back(GizmoTypes::Block, wall + OnLine(600, place / 9.0f + 1 / 18.0f), 0.0f);
         }
         const Vec2 pair = wall + OnLine(60, ThereAndBack(p, 0, 2.5f, true));
         out.emplace_back(GizmoTypes::Saw, pair + OnLine(60, 0));
         out.emplace_back(GizmoTypes::Saw, pair + OnLine(60, 0.99f));
         return out;
     }},
};

class LayoutPositionsFrom42 : public LayoutReckoningTest {};

TEST_F(LayoutPositionsFrom42, MonstersStandWhereTheirLayoutsPutThem) {
    for (const Case& layout : CASES) {
        ExpectAsReckoned({layout.id, layout.difficulty, layout.budget}, layout.monsters, {SEED, 7, 90210, 31337, 2026},
                         {layout.pulse, layout.pulse + 2.71f});
    }
}

TEST_F(LayoutPositionsFrom42, ADropperWaitsInTheGapOfContraption1014OnlyAboveHalfway) {
    for (const float difficulty : {0.4f, 0.6f}) {
        int droppers = 0;
        for (int seed = 0; seed < 60; ++seed) {
            const std::vector<Monster> built = Build({1014, difficulty, 3}, seed, 0);
            droppers += static_cast<int>(std::ranges::count(built, GizmoTypes::Dropper, &Monster::kind));
        }
        EXPECT_EQ(droppers > 0, difficulty > 0.5f) << difficulty;
    }
}

} // namespace
} // namespace gulpo::test::reckoning
