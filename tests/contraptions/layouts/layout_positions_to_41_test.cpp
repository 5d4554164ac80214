// Layouts 0 to 41, each over several seeds and two moments.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "support/layout_reckoning.h"

namespace gulpo::test::reckoning {
namespace {

constexpr float HW = W / 2;

/// The pulse that holds still over the first half of each unit and catches up over the second.
float Stepped(float pulse) {
    const float untilNext = std::ceil(pulse) - pulse;
    return std::trunc(pulse) * 0.5f + (untilNext < 0.5f ? 0.5f - untilNext : 0);
}

/// A hump over the first half of each unit, and rest over the second.
float Beat(float pulse, float offset, float velocity) {
    const float within = Wrap(pulse * velocity + offset);
    return Wrap(within < 0.5f ? std::sin(PI * 2 * within) : 0);
}

float Between(float low, float high, float fraction) {
    return (high - low) * fraction + low;
}

/// Along a closed polyline of equal sides.
Vec2 OnSquare(std::span<const Vec2> corners, float at) {
    const auto sides = static_cast<float>(corners.size() - 1);
    const float along = at * sides;
    const auto side = std::min(static_cast<std::size_t>(along), corners.size() - 2);
    return corners[side] + (corners[side + 1] - corners[side]) * (along - static_cast<float>(side));
}

/// Degrees, swinging to either side.
float Shake(float pulse, float offset, float velocity, float angle) {
    return angle * std::sin((pulse + offset) * velocity);
}

struct Case {
    int id;
    float difficulty;
    float pulse;
    Reckoning monsters;
    int budget = 3;
};

const std::vector<Case> CASES{
    // Three blocks a third apart on a line that carries them round behind the edges.
    {0, 0.6f, 0.7f,
     [](Draws& draw, float p) {
         const float motion = Loop(p, 0, draw.sign() * 0.5f);
         std::vector<Monster> out;
         out.reserve(3);
         for (int i = 0; i < 3; ++i) {
             out.emplace_back(GizmoTypes::Block, OnLine(W + 80, Wrap(motion + static_cast<float>(i) / 3)), 0.0f);
         }
         return out;
     }},
    // Saws on a wave of two crests: they drift one way while the crests travel on their own.
    {1, 0.6f, 0.3f,
     [](Draws& draw, float p) {
         const float motion = Loop(p, 0, draw.sign() * 0.5f);
         const float crests = Between(-2 * PI, 2 * PI, Loop(p, 0, draw.sign()));
         std::vector<Monster> out;
         out.reserve(3);
         for (const float at : {0.0f, 0.33f, 0.66f}) {
             out.emplace_back(GizmoTypes::Saw, OnWave(W + 80, 40, 2, crests, Wrap(motion + at)));
         }
         return out;
     }},
    // A saw in the middle; a blade beats in at it from the left, and one turned round from the right.
    {2, 0.6f, 0.1f,
     [](Draws& draw, float p) {
         const float left = Beat(p, draw.o(), 1);
         const float right = Beat(p, draw.o(), 1);
         const float length = W + 180;
         return std::vector<Monster>{
             {GizmoTypes::Saw, Vec2(0, 0)},
             {GizmoTypes::Blade, OnLine(length, 0.1f) + OnLine(100, left), 0.0f},
             {GizmoTypes::Blade, OnLine(length, 0.9f) + Turned(OnLine(100, right), 180), 180.0f}};
     }},
    // Saws that circle the middle one of three blocks, as fast as the difficulty says and either way.
    {3, 0.6f, 0.42f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float velocity = Between(0.5f, 1, 0.6f) * draw.sign();
         std::vector<Monster> out;
         out.reserve(6);
         for (const float at : {0.0f, 0.33f, 0.66f}) {
             out.emplace_back(GizmoTypes::Saw, OnCircle(80, Wrap(Loop(p, offset, velocity) + at)));
         }
         for (const float at : {0.1f, 0.5f, 0.9f}) {
             out.emplace_back(GizmoTypes::Block, OnLine(W + 80, at), 0.0f);
         }
         return out;
     }},
    // The ring's phase and direction, then the phase of its breathing between 70 and 120.
    {4, 0.6f, 0.83f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float velocity = draw.sign() * 0.75f;
         const float radius = Between(70, 120, ThereAndBack(p, draw.o(), 2.5f, /*quint=*/true));
         std::vector<Monster> out;
         out.reserve(4);
         for (const float at : {0.0f, 0.33f, 0.66f}) {
             out.emplace_back(GizmoTypes::Saw, OnCircle(radius, Wrap(Loop(p, offset, velocity) + at)));
         }
         out.emplace_back(GizmoTypes::Diamond, Vec2(0, 0), 0.0f);
         return out;
     }},
    // Followers on a line with no finger about: from 0.4 a partner on a root of its own, and the first moves aside.
    {5, 0.4f, 0.5f,
     [](Draws&, float) {
         return std::vector<Monster>{{GizmoTypes::Follower, OnLine(W + 80, 0.7f)},
                                     {GizmoTypes::Follower, OnLine(W + 80, 0.5f)}};
     }},
    // Four droppers a quarter apart on a line that carries them round behind the edges.
    {6, 0.6f, 1.1f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float velocity = draw.sign() * 0.25f;
         std::vector<Monster> out;
         out.reserve(4);
         for (int i = 0; i < 4; ++i) {
             out.emplace_back(GizmoTypes::Dropper, OnLine(W + 80, Wrap(Loop(p, offset, velocity) + i / 4.0f)));
         }
         return out;
     }},
    // A tilted row of three saws across a resting follower's circle.
    {7, 0.6f, 0.5f,
     [](Draws& draw, float) {
         const float tilt = draw.tilt() * 360;
         return std::vector<Monster>{{GizmoTypes::Follower, OnCircle(80, 0)},
                                     {GizmoTypes::Saw, Turned(OnLine(W, 0.1f), tilt)},
                                     {GizmoTypes::Saw, Turned(OnLine(W, 0.5f), tilt)},
                                     {GizmoTypes::Saw, Turned(OnLine(W, 0.9f), tilt)}};
     }},
    // One direction, then three rings about one point; the middle one turns against the others.
    {8, 0.6f, 0.37f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const float inner = draw.o();
         const float middle = draw.o();
         const float outer = draw.o();
         std::vector<Monster> out{{GizmoTypes::Saw, OnCircle(0, Loop(p, inner, s * 0.5f))}};
         for (const float at : {0.0f, 0.5f}) {
             out.emplace_back(GizmoTypes::Saw, OnCircle(80, Wrap(Loop(p, middle, -s * 0.5f) + at)));
         }
         for (const float at : {0.0f, 0.33f, 0.66f}) {
             out.emplace_back(GizmoTypes::Saw, OnCircle(160, Wrap(Loop(p, outer, s * 0.5f) + at)));
         }
         return out;
     }},
    // Four lanes up an upright line 40 below the centre; each draws its kind, then its phase and its direction.
    {9, 0.6f, 0.8f,
     [](Draws& draw, float p) {
         std::vector<Monster> out;
         for (int lane = 0; lane < 4; ++lane) {
             const float k = draw.n();
             const float offset = draw.o();
             const float velocity = draw.sign();
             const Vec2 laneAt = Vec2(0, -40) + Turned(OnLine(320, Wrap(lane * 0.25f)), 90);
             const float along = ThereAndBack(p, offset, velocity, /*quint=*/k >= 0);
             out.emplace_back(k < 0 ? GizmoTypes::Saw : GizmoTypes::Block, laneAt + OnLine(W, along), 0.0f);
         }
         return out;
     }},
    // A ring of five blades, each pointing out of the ring, that turns and breathes between 70 and 120.
    {10, 0.6f, 0.45f,
     [](Draws& draw, float p) {
         const float turn = p * 360 * (draw.sign() * 0.5f);
         const float radius = Between(70, 120, ThereAndBack(p, draw.o(), 2.5f, /*quint=*/true));
         std::vector<Monster> out;
         out.reserve(6);
         for (int i = 0; i < 5; ++i) {
             const float at = static_cast<float>(i) * 0.2f;
             out.emplace_back(GizmoTypes::Blade, Turned(OnCircle(radius, at), turn), -at * 360 + turn);
         }
         out.emplace_back(GizmoTypes::Diamond, Vec2(0, 0), 0.0f);
         return out;
     }},
    // Upright waves at both ends of a line, half a round apart, each with a bare blade and a whole one.
    {11, 0.6f, 0.5f,
     [](Draws& draw, float p) {
         const float phase = draw.o();
         std::vector<Monster> out;
         out.reserve(4);
         for (const auto& [at, shift] : {std::pair(0.0f, 0.0f), std::pair(0.99f, 1.0f)}) {
             const float along = ThereAndBack(p, phase + shift, 0.75f, /*quint=*/false);
             const Vec2 blades = OnLine(240, at) + Turned(OnWave(320, 40, 1.5f, 0, along), -90);
             out.emplace_back(GizmoTypes::Blade, blades, 180.0f);
             out.emplace_back(GizmoTypes::Blade, blades, 0.0f);
         }
         return out;
     }},
    // An upright line with a lane at each end that points left, each with a bare blade and a whole one.
    {12, 0.6f, 0.35f,
     [](Draws& draw, float p) {
         const float speed = Between(2, 3, 0.6f);
         std::vector<Monster> out;
         out.reserve(4);
         for (const auto& [at, travel] : {std::pair(0.0f, 100.0f), std::pair(0.99f, 80.0f)}) {
             const float along = ThereAndBack(p, draw.o(), speed, /*quint=*/true);
             const Vec2 blades = Turned(OnLine(120, at), 90) + Turned(OnLine(travel, along), 180);
             out.emplace_back(GizmoTypes::Blade, blades, 180.0f);
             out.emplace_back(GizmoTypes::Blade, blades, 0.0f);
         }
         return out;
     }},
    // A bar that spins, phase before direction, and beats its length between 200 and 400.
    {13, 0.6f, 0.15f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float turn = p * 360 * (draw.sign() * 0.75f) + offset * 360;
         const float length = Between(200, 400, Beat(p, 0, 1));
         return std::vector<Monster>{{GizmoTypes::Block, Turned(OnLine(length, 0), turn), turn},
                                     {GizmoTypes::Block, Turned(OnLine(length, 0.5f), turn), turn},
                                     {GizmoTypes::Block, Turned(OnLine(length, 0.99f), turn), turn}};
     }},
    // A tilted line, then its phase, then which way its two blades spin.
    {14, 0.6f, 0.45f,
     [](Draws& draw, float p) {
         const float tilt = draw.tilt() * 360;
         const float offset = draw.o();
         const float s = draw.sign();
         const Vec2 hub = Turned(OnLine(W, ThereAndBack(p, offset, 0.75f, false)), tilt);
         const float spin = p * 360 * (s * 0.5f);
         return std::vector<Monster>{{GizmoTypes::Blade, hub, spin + tilt},
                                     {GizmoTypes::Blade, hub, spin + 180 + tilt}};
     }},
    // A seesaw that swings by up to 35 degrees while its ends snap in from 400 to 160.
    {15, 0.6f, 0.4f,
     [](Draws&, float p) {
         const float swing = Shake(p, 0, 5, 35);
         const float length = Between(160, 400, ThereAndBack(p, 0, 3, /*quint=*/true));
         return std::vector<Monster>{{GizmoTypes::Saw, Turned(OnLine(length, 0), swing)},
                                     {GizmoTypes::Block, Turned(OnLine(length, 0.5f), swing), swing},
                                     {GizmoTypes::Saw, Turned(OnLine(length, 0.99f), swing)}};
     }},
    // Two pairs of saws and two droppers on one ring round the diamond.
    {16, 0.6f, 0.6f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float motion = Loop(p, offset, draw.sign() * 0.25f);
         std::vector<Monster> out;
         out.reserve(7);
         for (const float at : {-0.05f, 0.05f, 0.45f, 0.55f}) {
             out.emplace_back(GizmoTypes::Saw, OnCircle(120, Wrap(motion + at)));
         }
         for (const float at : {0.25f, 0.75f}) {
             out.emplace_back(GizmoTypes::Dropper, OnCircle(120, Wrap(motion + at)));
         }
         out.emplace_back(GizmoTypes::Diamond, Vec2(0, 0), 0.0f);
         return out;
     }},
    // A ring that turns in steps: three places, the first two diamonds while the budget lasts, then a saw.
    {17, 0.6f, 1.2f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float motion = Wrap(Stepped(p) * (draw.sign() * 0.5f) + offset);
         return std::vector<Monster>{{GizmoTypes::Diamond, OnCircle(100, motion), 0.0f},
                                     {GizmoTypes::Diamond, OnCircle(100, Wrap(motion + 1 / 3.0f)), 0.0f},
                                     {GizmoTypes::Saw, OnCircle(100, Wrap(motion + 2 / 3.0f))}};
     },
     2},
    // The wheel's angle and direction, half a phase for its swelling from 100 to 200, then the blowfish's phase.
    {18, 0.6f, 3.3f,
     [](Draws& draw, float p) {
         const float angle = draw.o();
         const float turn = p * 360 * (draw.sign() * 0.5f) + angle * 360;
         const float swell = draw.o() * 0.5f;
         draw.o();
         const float radius = Between(100, 200, ThereAndBack(p, swell, 0.2f, /*quint=*/false));
         std::vector<Monster> out;
         out.reserve(7);
         for (const float at : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnCircle(radius, at), turn));
         }
         out.emplace_back(GizmoTypes::Blowfish, Vec2(0, 0), 0.0f);
         out.emplace_back(GizmoTypes::Diamond, Turned(OnCircle(radius, 0.1f), turn), 0.0f);
         return out;
     }},
    // Two diagonals, falling and rising, each with a direction of its own.
    {19, 0.6f, 0.9f,
     [](Draws& draw, float p) {
         const float falling = draw.sign() * 0.5f;
         const float rising = draw.sign() * 0.5f;
         std::vector<Monster> out;
         out.reserve(8);
         for (const float at : {0.0f, 0.25f, 0.5f, 0.75f}) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnLine(2 * W, Wrap(Loop(p, 0, falling) + at)), 45));
         }
         for (const float at : {0.125f, 0.375f, 0.625f, 0.875f}) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnLine(2 * W, Wrap(Loop(p, 0, rising) + at)), -45));
         }
         return out;
     }},
    // Two blocks, each pacing a half of the screen with a phase of its own.
    {20, 0.6f, 0.2f,
     [](Draws& draw, float p) {
         const float travel = HW - 60;
         const float left = ThereAndBack(p, draw.o(), 2, /*quint=*/false);
         const float right = ThereAndBack(p, draw.o(), 2, /*quint=*/false);
         return std::vector<Monster>{{GizmoTypes::Block, OnLine(HW, 0) + OnLine(travel, left)},
                                     {GizmoTypes::Block, OnLine(HW, 0.99f) + OnLine(travel, right)}};
     }},
    // One direction for the ring of six saws and for the hub within it; the ring's phase, then the hub's.
    {21, 0.6f, 0.6f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const float ring = draw.o();
         const float t = draw.o();
         std::vector<Monster> out;
         for (const float at : {0.0f, 0.1f, 0.2f, 0.5f, 0.6f, 0.7f}) {
             out.emplace_back(GizmoTypes::Saw, OnCircle(HW, Wrap(Loop(p, ring, s * 0.5f) + at)));
         }
         const float hub = p * 360 * (s * Between(0.5f, 1, 0.6f)) + t * 360;
         out.emplace_back(GizmoTypes::Blade, Vec2(0, 0), t * 360 + hub);
         out.emplace_back(GizmoTypes::Blade, Vec2(0, 0), t * 360 + 180 + hub);
         return out;
     }},
    // Four level blocks at the corners of an upright square that bursts out to 160 and back to 60.
    {22, 0.6f, 0.95f,
     [](Draws& draw, float p) {
         const float radius = Between(60, 160, ThereAndBack(p, draw.o(), 2.5f, /*quint=*/true));
         std::vector<Monster> out;
         out.reserve(4);
         for (const float at : {0.0f, 0.25f, 0.5f, 0.75f}) {
             out.emplace_back(GizmoTypes::Block, Turned(OnCircle(radius, at), 45), 0.0f);
         }
         return out;
     }},
    // The ring's phase and direction, then for each blade its angle and two signs: the second always spins forward.
    {23, 0.6f, 0.3f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float velocity = draw.sign() * 0.65f;
         const float firstTurn = draw.o();
         const float firstBase = draw.sign() * 0.1f + 0.65f;
         const float firstSpeed = firstBase * draw.sign();
         const float secondTurn = draw.o();
         const float secondPart = draw.sign() * 0.1f;
         const float secondSpeed = secondPart * draw.sign() + 0.65f;
         return std::vector<Monster>{
             {GizmoTypes::Blade, OnCircle(80, Loop(p, offset, velocity)), p * 360 * firstSpeed + firstTurn * 360},
             {GizmoTypes::Blade, OnCircle(80, Wrap(Loop(p, offset, velocity) + 0.5f)),
              p * 360 * secondSpeed + secondTurn * 360}};
     }},
    // Above 0.1 the line tilts before the puffing phase is drawn; the middle blowfish comes first, then both ends.
    {24, 0.6f, 0,
     [](Draws& draw, float) {
         const float tilt = draw.tilt() * 360;
         draw.o();
         return std::vector<Monster>{{GizmoTypes::Blowfish, Turned(OnLine(W, 0.5f), tilt), tilt},
                                     {GizmoTypes::Blowfish, Turned(OnLine(W, 0), tilt), tilt},
                                     {GizmoTypes::Blowfish, Turned(OnLine(W, 0.99f), tilt), tilt}};
     }},
    // Four blowfish a quarter apart on a long line that drifts either way.
    {25, 0.6f, 0.75f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float motion = Loop(p, offset, draw.sign() * 0.5f);
         std::vector<Monster> out;
         out.reserve(4);
         for (const float at : {0.0f, 0.25f, 0.5f, 0.75f}) {
             out.emplace_back(GizmoTypes::Blowfish, OnLine(640, Wrap(motion + at)), 0.0f);
         }
         return out;
     }},
    // The blowfish's phase, then one shiver for each wall: two blocks on the left, two on the right.
    {26, 0.6f, 0.25f,
     [](Draws& draw, float p) {
         draw.o();
         std::vector<Monster> out{{GizmoTypes::Blowfish, Vec2(0, 0), 0.0f}};
         for (const auto& [at, corners] :
              {std::pair(0.0f, std::array{0.0f, 0.75f}), std::pair(0.99f, std::array{0.25f, 0.5f})}) {
             const float shiver = Shake(p, draw.o(), 10, 5);
             for (const float corner : corners) {
                 const Vec2 block = OnLine(W + 20, at) + Turned(OnCircle(60, Wrap(0.125f + corner)), shiver);
                 out.emplace_back(GizmoTypes::Block, block, shiver);
             }
         }
         return out;
     }},
    // A blowfish in the middle of a wheel of five saws that turns either way.
    {27, 0.6f, 0.6f,
     [](Draws& draw, float p) {
         const float turn = p * 360 * (draw.sign() * 0.5f);
         std::vector<Monster> out{{GizmoTypes::Blowfish, Vec2(0, 0), 0.0f}};
         for (int i = 0; i < 5; ++i) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnCircle(120, static_cast<float>(i) * 0.2f), turn));
         }
         return out;
     }},
    // A wheel of three blowfish that turns either way; each then draws its phase.
    {28, 0.6f, 0.8f,
     [](Draws& draw, float p) {
         const float turn = p * 360 * (draw.sign() * 0.5f);
         std::vector<Monster> out;
         out.reserve(3);
         for (int i = 0; i < 3; ++i) {
             out.emplace_back(GizmoTypes::Blowfish, Turned(OnCircle(100, static_cast<float>(i) * 0.333f), turn), turn);
         }
         return out;
     }},
    // Three upright lifts, each drawing its phase and direction before its blowfish's phase.
    {29, 0.6f, 0.35f,
     [](Draws& draw, float p) {
         std::vector<Monster> out;
         out.reserve(3);
         for (int i = 0; i < 3; ++i) {
             const float offset = draw.o();
             const float velocity = draw.sign();
             draw.o();
             const Vec2 lift = OnLine(W - 40, static_cast<float>(i) * 0.49f);
             out.emplace_back(GizmoTypes::Blowfish,
                              lift + Turned(OnLine(200, ThereAndBack(p, offset, velocity, false)), 90), 90.0f);
         }
         return out;
     }},
    // A gliding line with its phase and direction, and a shivering square of four blocks on it.
    {30, 0.6f, 0.55f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const Vec2 square = OnLine(W, ThereAndBack(p, offset, draw.sign(), /*quint=*/false));
         const float shiver = Shake(p, draw.o(), 10, 5);
         std::vector<Monster> out;
         out.reserve(4);
         for (const float corner : {0.0f, 0.25f, 0.5f, 0.75f}) {
             out.emplace_back(GizmoTypes::Block, square + Turned(OnCircle(60, Wrap(0.125f + corner)), shiver), shiver);
         }
         return out;
     }},
    // From 0.5 the wheel of saws turns backward and the wheel of level blocks forward. No draws.
    {31, 0.6f, 0.3f,
     [](Draws&, float p) {
         const float saws = p * 360 * -0.75f;
         const float blocks = p * 360 * 0.75f;
         return std::vector<Monster>{
             {GizmoTypes::Saw, OnLine(100, 0) + Turned(OnCircle(110, 0), saws)},
             {GizmoTypes::Saw, OnLine(100, 0) + Turned(OnCircle(110, 0.5f), saws)},
             {GizmoTypes::Block, OnLine(100, 0.99f) + Turned(OnCircle(110, 0.25f), blocks), 0.0f},
             {GizmoTypes::Block, OnLine(100, 0.99f) + Turned(OnCircle(110, 0.75f), blocks), 0.0f},
             {GizmoTypes::Diamond, Vec2(0, 0), 0.0f}};
     }},
    // Four saws round a square of 240 that rocks by up to 15 degrees at difficulty 0.6, around the diamond.
    {32, 0.6f, 0.65f,
     [](Draws& draw, float p) {
         static constexpr std::array<Vec2, 5> CORNERS{
             {{-120, -120}, {-120, 120}, {120, 120}, {120, -120}, {-120, -120}}};
         const float offset = draw.o();
         const float motion = Loop(p, offset, draw.sign() * 0.5f);
         const float rock = Shake(p, 0, 8, Between(0, 25, 0.6f));
         std::vector<Monster> out;
         out.reserve(5);
         for (const float at : {0.0f, 0.25f, 0.5f, 0.75f}) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnSquare(CORNERS, Wrap(motion + at)), rock));
         }
         out.emplace_back(GizmoTypes::Diamond, Vec2(0, 0), 0.0f);
         return out;
     }},
    // Saws that ride the ring in steps while the ring turns smoothly the other way; at its easiest only two of them.
    {33, 0.1f, 1.9f,
     [](Draws& draw, float p) {
         const float stepped = Stepped(p);
         const float speed = Between(0.5f, 0.75f, 0.1f) * draw.sign();
         const float offset = draw.o();
         const float turn = p * 360 * -speed;
         return std::vector<Monster>{
             {GizmoTypes::Saw, Turned(OnCircle(120, Wrap(stepped * speed + offset)), turn)},
             {GizmoTypes::Saw, Turned(OnCircle(120, Wrap(Wrap(stepped * speed + offset) + 0.1f)), turn)},
             {GizmoTypes::Diamond, Vec2(0, 0), 0.0f}};
     }},
    // One direction, then a wheel of saws and a wheel of level blocks that turns the other way, each with its angle.
    {34, 0.6f, 0.7f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const float innerTurn = p * 360 * (s * 0.3f) + draw.o() * 360;
         const float outerTurn = p * 360 * (s * -0.3f) + draw.o() * 360;
         std::vector<Monster> out;
         out.reserve(9);
         for (int i = 0; i < 3; ++i) {
             out.emplace_back(GizmoTypes::Saw, Turned(OnCircle(120, i / 3.0f), innerTurn));
         }
         for (int i = 0; i < 5; ++i) {
             out.emplace_back(GizmoTypes::Block, Turned(OnCircle(200, i / 5.0f), outerTurn), 0.0f);
         }
         out.emplace_back(GizmoTypes::Diamond, Vec2(0, 0), 0.0f);
         return out;
     }},
    // The side first: a slope from four widths out on it, 80 up, to 40 beyond the other edge; then the phase.
    {35, 0.6f, 0.9f,
     [](Draws& draw, float p) {
         const float s = draw.sign();
         const Vec2 from(s * W * 4, 80);
         const Vec2 to(-s * (HW + 40), 0);
         const float motion = Loop(p, draw.o(), 0.25f);
         std::vector<Monster> out;
         out.reserve(9);
         for (int i = 0; i < 8; ++i) {
             out.emplace_back(GizmoTypes::Dropper, from + (to - from) * Wrap(motion + i / 8.0f));
         }
         out.emplace_back(GizmoTypes::Diamond, from + (to - from) * Wrap(motion + 1 / 8.0f * 0.5f));
         return out;
     }},
    // Two stars of five blades that turn against each other, the right one a fifth further round, 72 beyond the sides.
    {36, 0.6f, 0.3f,
     [](Draws&, float p) {
         const float length = Between(120, 40, 0.6f) + W;
         std::vector<Monster> out;
         out.reserve(10);
         for (const auto& [at, velocity, first] : {std::tuple(0.0f, -0.5f, 0.0f), std::tuple(0.99f, 0.5f, 0.2f)}) {
             const float turn = p * 360 * velocity;
             for (int i = 0; i < 5; ++i) {
                 const float place = static_cast<float>(i) * 0.2f + first;
                 out.emplace_back(GizmoTypes::Blade, OnLine(length, at) + Turned(OnCircle(80, place), turn),
                                  -place * 360 + turn);
             }
         }
         return out;
     }},
    // One direction for all, the ring's phase, the blades' angle, then each hub's phase.
    {37, 0.6f, 0.55f,
     [](Draws& draw, float p) {
         const float v = draw.sign() * 0.65f;
         const float ring = draw.o();
         const float t = draw.o();
         std::vector<Monster> out;
         for (const float at : {0.0f, 0.5f}) {
             const float hub = p * 360 * v + draw.o() * 360;
             const Vec2 place = OnCircle(120, Wrap(Loop(p, ring, v) + at));
             out.emplace_back(GizmoTypes::Blade, place, t * 360 + hub);
             out.emplace_back(GizmoTypes::Blade, place, (t + 0.5f) * 360 + hub);
         }
         return out;
     }},
    // Four diagonal rails, each with its phase and direction; above 0.7 the blades lie across them.
    {38, 0.8f, 0.5f,
     [](Draws& draw, float p) {
         std::vector<Monster> out;
         out.reserve(4);
         for (int i = 0; i < 4; ++i) {
             const float offset = draw.o();
             const float velocity = draw.sign();
             const Vec2 rail = OnLine(800, static_cast<float>(i) * 0.25f);
             out.emplace_back(GizmoTypes::Blade,
                              rail + Turned(OnLine(400, ThereAndBack(p, offset, velocity, false)), -45), 45.0f);
         }
         return out;
     }},
    // With the budget spent and above 0.75: a blowfish, with a phase drawn last, in a whirl of five leaning blades.
    {39, 0.8f, 0.4f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const Vec2 heart = OnLine(W, ThereAndBack(p, offset, draw.sign() * 0.5f, false));
         const float angle = draw.o();
         const float turn = p * 360 * (draw.sign() * 0.25f) + angle * 360;
         draw.o();
         std::vector<Monster> out{{GizmoTypes::Blowfish, heart, 0.0f}};
         for (int i = 0; i < 5; ++i) {
             const float at = static_cast<float>(i) * 0.2f;
             out.emplace_back(GizmoTypes::Blade, heart + Turned(OnCircle(180, at), turn), (0.3f - at) * 360 + turn);
         }
         return out;
     },
     0},
    // A bar of three blocks on a short line that jerks from side to side.
    {40, 0.4f, 0.3f,
     [](Draws& draw, float p) {
         const Vec2 bar = OnLine(W - 200, ThereAndBack(p, draw.o(), 2.5f, /*quint=*/true));
         return std::vector<Monster>{{GizmoTypes::Block, bar + OnLine(160, 0)},
                                     {GizmoTypes::Block, bar + OnLine(160, 0.5f)},
                                     {GizmoTypes::Block, bar + OnLine(160, 0.99f)}};
     }},
    // Above 0.8 the line spins, phase before direction; two upright strokes of 248 with a saw each, among three blocks.
    {41, 0.9f, 0.65f,
     [](Draws& draw, float p) {
         const float offset = draw.o();
         const float turn = p * 360 * (draw.sign() * 0.5f) + offset * 360;
         const float stroke = Between(4, 3, 0.9f) * 80;
         const float along = ThereAndBack(p, 0, 1.5f, false);
         const Vec2 up = Turned(OnLine(W, 0.25f), turn) + Turned(OnLine(stroke, along), turn + 90);
         const Vec2 down = Turned(OnLine(W, 0.75f), turn) + Turned(OnLine(stroke, along), turn - 90);
         return std::vector<Monster>{{GizmoTypes::Block, Turned(OnLine(W, 0), turn), turn},
                                     {GizmoTypes::Saw, up},
                                     {GizmoTypes::Block, Turned(OnLine(W, 0.5f), turn), turn},
                                     {GizmoTypes::Saw, down},
                                     {GizmoTypes::Block, Turned(OnLine(W, 0.99f), turn), turn}};
     }},
};

class LayoutPositionsTo41 : public LayoutReckoningTest {};

TEST_F(LayoutPositionsTo41, MonstersStandWhereTheirLayoutsPutThem) {
    for (const Case& layout : CASES) {
        ExpectAsReckoned({layout.id, layout.difficulty, layout.budget}, layout.monsters, {42, 7, 90210, 31337, 2026},
                         {layout.pulse, layout.pulse + 2.71f});
    }
}

} // namespace
} // namespace gulpo::test::reckoning
