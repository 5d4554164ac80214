/*
 * Feeds emitters into a small particle system, advances it by frames and looks at the sprites it
 * puts on the stage. Live particles are counted as children of the stage, so a test must add
 * nothing else to it. One test runs the ready-made effects, and the others set up emitters with a
 * single particle whose path can be worked out by hand.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/records/settings.h"
#include "platform/scene/sprite.h"
#include "support/ui_harness.h"
#include "ui/layout/effects.h"
#include "ui/particles/particle_systems.h"

namespace gulpo::test {
namespace {

constexpr float FRAME = 1.0f / 60;

class ParticleSystemsTest : public testing::Test, public UiHarness {
protected:
    ParticleEmitter* AddEmitter() { return system.AddParticleEmitter("Particles/Particle", stage()); }

    /// One white particle that lives for a second.
    ParticleEmitter& AddSingleShot(ParticleTypes type) {
        ParticleEmitter& emitter = *AddEmitter();
        emitter.emitterType = type;
        emitter.maxParticles = 1;
        // At this rate about 16 particles are due in the first frame, so the single one allowed
        // appears at once.
        emitter.emissionRate = 1000;
        emitter.particleLifespan = 1;
        emitter.startColor = engine::WHITE;
        return emitter;
    }

    void Advance(int frames) {
        for (; frames > 0; --frames) {
            system.Update(FRAME);
        }
    }

    std::size_t LiveCount() const { return stage().children().size(); }
    // Throws when no particle is alive, so a test cannot go on with a dead one.
    engine::Sprite& First() const { return dynamic_cast<engine::Sprite&>(*stage().children().at(0)); }

    ParticleSystems system{8, 8};
};

TEST_F(ParticleSystemsTest, EveryBurstEmitsItsParticlesAtOnceAndEnds) {
    struct Case {
        std::function<void(ParticleEmitter*, engine::Vec2, float)> preset;
        std::size_t count;
        float seconds = FRAME;
    };
    // The line of stars needs 0.06 seconds for its 75 particles, while the others have theirs out
    // after one frame.
    const std::vector<Case> cases{
        {Effects::InitEmitter_Crash_Star_Blast, 5},
        {Effects::InitEmitter_Medal_Star_Blast, 20},
        {Effects::InitEmitter_Perfect_Star_Blast, 10},
        {Effects::InitEmitter_Medal_Halo_Blast, 3},
        {Effects::InitEmitter_Land_Dust, 5},
        {Effects::InitEmitter_Walk_Dust, 1},
        {Effects::InitEmitter_Line_Star_Blast, 75, 0.06f},
    };
    for (const auto& [preset, count, seconds] : cases) {
        // An effect started without an emitter must simply do nothing.
        preset(nullptr, {}, 1);
        preset(AddEmitter(), {}, 50);
        system.Update(seconds);
        EXPECT_EQ(LiveCount(), count);
        // 100 frames are about 1.7 seconds, enough for each of these effects to end.
        Advance(100);
        EXPECT_EQ(LiveCount(), 0u);
        EXPECT_FALSE(system.HasActiveEmitters());
    }
    EXPECT_TRUE(HasLogged("Particle array increased to 16 particles ()"));

    // Changed only after the table, whose 75 stars would otherwise shrink to the 25 expected here.
    Settings::instance().qualityLevel = QualityLevel::Low;
    Effects::InitEmitter_Line_Star_Blast(AddEmitter(), {});
    system.Update(0.06f);
    EXPECT_EQ(LiveCount(), 25u);
}

TEST_F(ParticleSystemsTest, EndlessAndIdleEmittersLastUntilTheyAreFlushed) {
    // This emitter is never set up and is there to show that a flush ends it as well.
    AddEmitter();
    Effects::InitEmitter_Medal_Sparkle(AddEmitter(), {}, 30, 4);
    Advance(600);
    EXPECT_GE(LiveCount(), 2u);
    EXPECT_LE(LiveCount(), 4u);

    system.Flush();
    EXPECT_EQ(LiveCount(), 0u);
    Advance(1);
    EXPECT_FALSE(system.HasActiveEmitters());
}

TEST_F(ParticleSystemsTest, ADeathNeitherSkipsNorRepeatsAnotherParticle) {
    // Particles that die at once stand between living ones, so a removal during the update shifts
    // the rest.
    for (const float lifespan : {1.0f, 0.0f, 1.0f, 0.0f}) {
        ParticleEmitter& emitter = AddSingleShot(ParticleTypes::Gravity);
        emitter.particleLifespan = lifespan;
        emitter.speed = 60;
    }
    system.Update(FRAME, 10, 0);
    ASSERT_EQ(LiveCount(), 2u);
    for (const auto& particle : stage().children()) {
        // Speed adds 60 / 60 = 1 and the given offset takes 10 away. A particle handled twice
        // would be at -18.
        EXPECT_FLOAT_EQ(particle->x(), -9);
    }
}

TEST_F(ParticleSystemsTest, ThrownParticlesAccelerateAndLinearOnesEase) {
    ParticleEmitter& thrown = AddSingleShot(ParticleTypes::Gravity);
    thrown.speed = 100;
    thrown.radialAcceleration = -100;
    Advance(30);
    // Half a second at speed 100 gives 50, and the braking takes off 100 * 0.5 * 0.5 / 2 = 12.5.
    EXPECT_NEAR(First().x(), 37.5, 0.5);
    system.Flush();

    ParticleEmitter& eased = AddSingleShot(ParticleTypes::Linear);
    eased.spawnType = EmitterSpawnTypes::Circle;
    eased.sourceRadius = 10;
    eased.angle = 90;
    eased.speed = 100;
    eased.moveEaseMethod = EaseMethods::easeMethodInQuad;
    Advance(30);
    // It starts 10 up on the circle. Halfway through its life the ease has covered a quarter of
    // the 100, so 10 + 25 = 35.
    EXPECT_NEAR(First().y(), 35, 0.01);
}

TEST_F(ParticleSystemsTest, ARadialParticleSpiralsInAndDiesAtItsSmallestRadius) {
    ParticleEmitter& emitter = AddSingleShot(ParticleTypes::Radial);
    emitter.maxRadius = 60;
    emitter.minRadius = 20;
    emitter.rotatePerSecond = 180;
    Advance(30);
    // The radius shrinks by 60 a second, not by the 40 between both radii, so it is 30 after half
    // a second and a quarter turn. It reaches 20 after 40 frames, before the 43 run here.
    EXPECT_LT(glm::distance(First().position(), engine::Vec2(0, -30)), 0.01);
    Advance(13);
    EXPECT_EQ(LiveCount(), 0u);
}

TEST_F(ParticleSystemsTest, FadingInActsThroughBothTheColourAndTheSprite) {
    AddSingleShot(ParticleTypes::Linear).fadeParticlesIn = true;
    Advance(3);
    // Three frames are half of a fade of 0.1 seconds. Colour and sprite each carry the 0.5.
    EXPECT_NEAR(First().alpha(), 0.5, 0.001);
    EXPECT_NEAR(First().color().a, 0.5, 0.001);
    Advance(4);
    EXPECT_EQ(First().alpha(), 1);
}

} // namespace
} // namespace gulpo::test
