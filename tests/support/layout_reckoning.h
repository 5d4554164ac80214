#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "contraptions/layouts/builder.h"
#include "core/math/qv_random.h"
#include "gameplay/gizmos/gizmo.h"
#include "support/contraptions_fixture.h"

/// Where the monsters of a layout stand at a given moment, worked out by hand from what the layout is meant to be:
/// its draws in the order they are taken, the shapes of its tracks, their motion curves and turns. A swapped draw, a
/// lost sign, a wrong width or a monster on the wrong track moves something. For tests alone, so all of it is here.
namespace gulpo::test::reckoning {

using engine::Vec2;

constexpr float PI = 3.14159265f;
constexpr float W = 320; // the playfield

/// A stream of the layout's seed, drawn in the order in which the layout takes its draws.
struct Draws {
    explicit Draws(int seed) : stream(seed) {}

    QVSeededRandom stream;

    float o() { return stream.Float(1); }
    float sign() { return stream.PlusMin(); }
    float tilt() { return stream.Range(-0.02f, 0.02f); }
    float n() { return stream.Neg(); }
    int below(int k) { return stream.Int(k); }
};

inline float Wrap(float value) {
    const float remainder = std::fmod(value, 1.0f);
    return remainder < 0 ? remainder + 1 : remainder;
}

/// The motion curves, as fractions of a track.
inline float Loop(float pulse, float offset, float velocity) {
    return Wrap(pulse * velocity + offset);
}

/// `PingPong`, or with `quint` `ZigZag`.
inline float ThereAndBack(float pulse, float offset, float velocity, bool quint) {
    const float s = pulse * velocity + offset;
    const float r = s - 2 * std::floor(s / 2);
    const float t = 1 - std::abs(std::min(r, 2.0f) - 1);
    float eased = 0;
    if (!quint) {
        eased = -0.5f * (std::cos(PI * t) - 1);
    } else {
        const float t2 = t * 2;
        eased = t2 < 1 ? 0.5f * std::pow(t2, 5.0f) : 0.5f * (std::pow(t2 - 2, 5.0f) + 2);
    }
    return Wrap(std::clamp(eased, 0.0f, 0.999f));
}

inline Vec2 OnLine(float length, float at) {
    return {length * at - length / 2, 0};
}

inline Vec2 OnCircle(float radius, float at) {
    return {std::cos(at * 2 * PI) * radius, std::sin(at * 2 * PI) * radius};
}

/// `waves` cycles over the length, shifted by `phase` radians.
inline Vec2 OnWave(float length, float amplitude, float waves, float phase, float at) {
    return {length * at - length / 2, amplitude * std::sin(waves * 2 * PI * at + phase)};
}

/// Degrees clockwise, with y up.
inline Vec2 Turned(Vec2 point, float degrees) {
    const float radians = degrees * PI / 180;
    return {point.x * std::cos(radians) + point.y * std::sin(radians),
            -point.x * std::sin(radians) + point.y * std::cos(radians)};
}

struct Monster {
    Monster(GizmoTypes kind, Vec2 at, std::optional<float> degrees = std::nullopt)
        : kind(kind), at(at), degrees(degrees) {}

    GizmoTypes kind;
    Vec2 at;
    std::optional<float> degrees; // its own turn and that of its chain of tracks
};

using Reckoning = std::function<std::vector<Monster>(Draws&, float pulse)>;

/// Builds one layout alone, and compares what it builds with what was worked out.
class LayoutReckoningTest : public ContraptionsFixture {
protected:
    struct Layout {
        int id;
        float difficulty;
        int budget;
    };

    /// The monsters of the layout at that pulse, in the order in which they were added.
    std::vector<Monster> Build(const Layout& layout, int seed, float pulse) {
        Core::RemoveAllGizmos();
        Core::difficulty = layout.difficulty;
        Core::diamondsNeeded = layout.budget;
        QVSeededRandom layoutStream(seed);
        QVSeededRandom choiceStream(seed);
        layouts::Builder builder(0, layoutStream, choiceStream);
        manager().FindContraption(layout.id)->createMethod(builder);

        // A track takes its place from the one that carries it, so each level of nesting needs one more update.
        for (int update = 0; update < 3; ++update) {
            PositionsAt(pulse);
        }
        std::vector<Monster> monsters;
        for (const Gizmo* gizmo : Core::activeGizmos) {
            if (IsMonster(gizmo->gizmoType())) {
                monsters.emplace_back(gizmo->gizmoType(), gizmo->LocalToStage({}), gizmo->CalcRotation());
            }
        }
        return monsters;
    }

    /// Over every seed and pulse, to within half a unit and half a degree.
    void ExpectAsReckoned(const Layout& layout, const Reckoning& reckoning, std::initializer_list<int> seeds,
                          std::initializer_list<float> pulses) {
        for (const int seed : seeds) {
            for (const float pulse : pulses) {
                SCOPED_TRACE(fmt::format("contraption {}, seed {}, pulse {}", layout.id, seed, pulse));
                Draws draws(seed);
                ExpectSame(Build(layout, seed, pulse), reckoning(draws, pulse));
            }
        }
    }

private:
    static void ExpectSame(const std::vector<Monster>& built, const std::vector<Monster>& expected) {
        ASSERT_EQ(built.size(), expected.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            SCOPED_TRACE(fmt::format("monster {}", i));
            EXPECT_EQ(NameOf(built[i].kind), NameOf(expected[i].kind));
            EXPECT_LT(glm::distance(built[i].at, expected[i].at), 0.5f)
                << built[i].at.x << ", " << built[i].at.y << " instead of " << expected[i].at.x << ", "
                << expected[i].at.y;
            if (expected[i].degrees) {
                EXPECT_LT(std::abs(std::remainder(*built[i].degrees - *expected[i].degrees, 360.0f)), 0.5f)
                    << *built[i].degrees << " instead of " << *expected[i].degrees;
            }
        }
    }
};

} // namespace gulpo::test::reckoning
