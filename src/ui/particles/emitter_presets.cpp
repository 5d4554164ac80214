/*
 * Fills in the settings of a particle emitter for each named effect. Apply first writes the
 * settings that the presets share, and the helpers and single assignments after it then replace
 * what differs, so that order matters. What `size` means depends on the preset: mostly the speed
 * of the particles, but the particle size for the halo and the spawn area for the sparkle, while
 * the line blast ignores it. A null emitter is skipped.
 */
#include "core/records/settings.h"
#include "platform/device/screen.h"
#include "ui/layout/effects.h"
#include "ui/particles/particle_emitter.h"

namespace gulpo {
namespace {

using enum EaseMethods;

/// Shorter than a frame.
constexpr float BURST_DURATION = 0.01f;

constexpr float FALL = -500;

/// A value and how far a particle may stray from it.
struct Spread {
    float value = 0;
    float variance = 0;

    void WriteTo(float& valueField, float& varianceField) const {
        valueField = value;
        varianceField = variance;
    }
};

// With its variance this spans 0 to 720 degrees, two full turns, so every direction is as likely
// as any other. UPWARD spans 0 to 180, the upper half circle.
constexpr Spread ALL_AROUND{360, 360};
constexpr Spread UPWARD{90, 90};

/// What sets one preset apart from another. The defaults are a burst of particles that fly apart and shrink away.
struct Preset {
    // Serves both as the limit on live particles and, in Apply, as the number to emit during the
    // burst.
    int count = 0;
    ParticleTypes type = ParticleTypes::Linear;
    engine::Vec2 area{};
    EaseMethods moveEase = easeMethodOutQuint;
    Spread speed{};
    Spread angle = ALL_AROUND;
    float gravity = 0;
    Spread lifespan{};
    Spread size{};
};

// Overwrites the emitter's counters as well as its settings, so the emitter starts afresh.
// Anything a preset changes must be set after this call.
void Apply(ParticleEmitter& e, engine::Vec2 pos, const Preset& preset) {
    e.maxParticles = preset.count;
    e.particleCount = 0;
    e.duration = BURST_DURATION;
    // Five particles in 0.01 seconds make a rate of 500 per second, so the whole count is due
    // within the burst.
    e.emissionRate = static_cast<float>(preset.count) / BURST_DURATION;
    e.emitCounter = e.elapsedTime = 0;
    e.fadeParticlesIn = true;
    preset.lifespan.WriteTo(e.particleLifespan, e.particleLifespanVariance);

    e.spawnType = EmitterSpawnTypes::Point;
    e.sourcePosition = pos;
    e.sourcePositionVariance = preset.area;

    e.emitterType = preset.type;
    e.moveEaseMethod = preset.moveEase;
    preset.speed.WriteTo(e.speed, e.speedVariance);
    preset.angle.WriteTo(e.angle, e.angleVariance);
    // Every preset keeps this pull except the medal halo, which sets it back to zero.
    e.radialAcceleration = -150;
    e.tangentialAcceleration = 0;
    e.radialAccelVariance = e.tangentialAccelVariance = 0;
    e.gravity = {0, preset.gravity};
    e.maxRadius = e.maxRadiusVariance = e.minRadius = 0;

    preset.size.WriteTo(e.startParticleSize, e.startParticleSizeVariance);
    // Particles shrink to nothing by default, so a preset that wants a lasting size has to set the
    // finishing size itself.
    e.finishParticleSize = e.finishParticleSizeVariance = 0;
    e.particleSizeEaseMethod = easeMethodInCirc;

    e.rotationStart = e.rotationStartVariance = e.rotationEnd = e.rotationEndVariance = 90;
    e.rotationEaseMethod = easeMethodLinear;
    e.rotatePerSecond = e.rotatePerSecondVariance = 0;
}

void Fade(ParticleEmitter& e, const engine::Color& start, const engine::Color& finish, EaseMethods ease) {
    e.startColor = start;
    e.finishColor = finish;
    e.startColorVariance = e.finishColorVariance = engine::Color(0);
    e.colorEaseMethod = ease;
}

// Start and finish differ only in alpha, so the hue holds. The ease starts slowly, which leaves
// most of the fading to the end of a particle's life.
void FadeOutLate(ParticleEmitter& e, const engine::Color& color) {
    Fade(e, color, engine::WithAlpha(color, 0), easeMethodInCirc);
}

// Apply zeroes the speeds written here, so this has to come after it.
void Spin(ParticleEmitter& e, Spread speed) {
    e.rotationType = RotationTypes::PerSecond;
    speed.WriteTo(e.rotatePerSecond, e.rotatePerSecondVariance);
}

// Everything scales with `size`: at 100 the dust starts within a variance of 50 by 25 and moves at
// 100, give or take 25.
void ApplyDust(ParticleEmitter& e, engine::Vec2 pos, float size, int count, Spread lifespan, Spread particleSize) {
    Apply(e, pos,
          {.count = count,
           .area = {0.5f * size, 0.25f * size},
           .moveEase = easeMethodOutCubic,
           .speed = {size, 0.25f * size},
           .angle = UPWARD,
           .lifespan = lifespan,
           .size = particleSize});
    FadeOutLate(e, engine::WHITE);
}

} // namespace

void Effects::InitEmitter_Crash_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size) {
    if (!e) {
        return;
    }
    Apply(*e, pos,
          {.count = 5,
           .moveEase = easeMethodOutSine,
           .speed = {size, 0.2f * size},
           .lifespan = {0.5f, 0.1f},
           .size = {1.5f, 0.25f}});
    // Start and finish are the same colour, so these stars vanish by shrinking and not by a change
    // of colour.
    constexpr engine::Color YELLOW{1, 1, 0.38f, 1};
    Fade(*e, YELLOW, YELLOW, easeMethodLinear);
}

void Effects::InitEmitter_Medal_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size) {
    if (!e) {
        return;
    }
    Apply(*e, pos, {.count = 20, .speed = {size, 0}, .lifespan = {0.7f, 0.3f}, .size = {0.4f, 0.2f}});
    Fade(*e, engine::WHITE, {1, 1, 0.5f, 0}, easeMethodInCirc);
}

void Effects::InitEmitter_Perfect_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float size) {
    if (!e) {
        return;
    }
    Apply(*e, pos,
          {.count = 10,
           .type = ParticleTypes::Gravity,
           .speed = {size, 0.2f * size},
           .gravity = FALL,
           .lifespan = {1, 0.3f},
           .size = {1.5f, 0}});
    FadeOutLate(*e, {1, 1, 0.24f, 1});
}

void Effects::InitEmitter_Medal_Halo_Blast(ParticleEmitter* e, engine::Vec2 pos, float size) {
    if (!e) {
        return;
    }
    // No speed is given, so the three halos stay where they are and only spin and fade.
    Apply(*e, pos, {.count = 3, .moveEase = easeMethodFixed, .angle = {}, .lifespan = {0.75f, 0}, .size = {size, 0}});
    e->radialAcceleration = 0;
    // Matches the starting size, which has no variance, so the halo keeps its size throughout.
    e->finishParticleSize = size;
    e->particleSizeEaseMethod = easeMethodLinear;
    ALL_AROUND.WriteTo(e->rotationStart, e->rotationStartVariance);
    ALL_AROUND.WriteTo(e->rotationEnd, e->rotationEndVariance);
    e->rotationEaseMethod = easeMethodFixed;
    Spin(*e, {5000, 2500});
    Fade(*e, engine::WHITE, {1, 1, 0, 0}, easeMethodLinear);
}

void Effects::InitEmitter_Line_Star_Blast(ParticleEmitter* e, engine::Vec2 pos, float /*size*/) {
    if (!e) {
        return;
    }
    Apply(*e, pos,
          {.count = Settings::instance().qualityLevel == QualityLevel::High ? 75 : 25,
           .type = ParticleTypes::Gravity,
           .area = {engine::Screen::width(), 0},
           .speed = {200, 100},
           .angle = UPWARD,
           .gravity = FALL,
           .lifespan = {1.25f, 0.25f},
           .size = {2, 0.1f}});
    // The longer burst needs its rate worked out again: 75 particles in 0.05 seconds are 1500 per
    // second, and 25 are 500.
    e->duration = 0.05f;
    e->emissionRate = static_cast<float>(e->maxParticles) / e->duration;
    e->colorEaseMethod = easeMethodLinear;
    // Colours are given as saturation, lumination and a progress that varies by particle, in place
    // of the start and finish colours that the other presets set through Fade.
    e->colorTypes = ColorTypes::HSL;
    Spread{0.8f, 0}.WriteTo(e->saturation, e->saturationVariance);
    Spread{0.7f, 0}.WriteTo(e->lumination, e->luminationVariance);
    Spread{0, 1}.WriteTo(e->hslProgress, e->hslProgressVariance);
    Spread{0.5f, 0.5f}.WriteTo(e->hslSpeed, e->hslSpeedVariance);
}

void Effects::InitEmitter_Land_Dust(ParticleEmitter* e, engine::Vec2 pos, float size) {
    if (!e) {
        return;
    }
    ApplyDust(*e, pos, size, 5, {0.4f, 0.35f}, {0.45f, 0.25f});
    // Has to follow ApplyDust, since Apply turns the fading in on.
    e->fadeParticlesIn = false;
}

void Effects::InitEmitter_Walk_Dust(ParticleEmitter* e, engine::Vec2 pos, float size) {
    if (!e) {
        return;
    }
    ApplyDust(*e, pos, size, 1, {0.7f, 0.5f}, {0.5f, 0.4f});
}

void Effects::InitEmitter_Medal_Sparkle(ParticleEmitter* e, engine::Vec2 pos, float size, int maxNrOfParticles) {
    if (!e) {
        return;
    }
    Apply(*e, pos,
          {.count = maxNrOfParticles,
           .area = engine::Vec2(0.6f * size),
           .moveEase = easeMethodFixed,
           .lifespan = {0.6f, 0.2f},
           .size = {1, 0}});
    e->duration = ParticleEmitter::ENDLESS;
    // Emits as many as die on average, so the number alive settles near the maximum: 12 particles
    // that live 0.6 seconds need 20 per second. It reads the lifespan that Apply has just written.
    e->emissionRate = static_cast<float>(maxNrOfParticles) / e->particleLifespan;
    Spin(*e, {5000, 1000});
    FadeOutLate(*e, engine::WHITE);
}

} // namespace gulpo
