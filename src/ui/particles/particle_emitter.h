#pragma once

#include "core/math/qv_math.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/shader.h"

namespace engine {
class Container;
struct AtlasElement;
} // namespace engine

namespace gulpo {

enum class ParticleTypes {
    Gravity, ///< thrown, and then accelerated
    Linear,  ///< eased along a straight line
    Radial,  ///< spirals in toward where it started
};

enum class EmitterSpawnTypes { Point, Circle };
enum class ColorTypes { StartEnd, HSL };
enum class RotationTypes { StartEnd, PerSecond };

/// How particles are born and what they do. A particle gets each value give or take its variance. Angles are degrees.
struct ParticleEmitter {
    static constexpr float ENDLESS = -1;

    bool active = false;
    const engine::AtlasElement* element = nullptr;
    engine::Container* layer = nullptr;
    engine::Shader shader = engine::Shader::Basic;

    // Emission.
    int maxParticles = 0;
    int particleCount = 0;
    float emissionRate = 0; // per second; at 0 the emitter neither emits nor ages
    float emitCounter = 0;  // seconds not yet spent on particles
    float elapsedTime = 0;
    float duration = 0;
    float particleLifespan = 0;
    float particleLifespanVariance = 0;
    bool fadeParticlesIn = false;

    // Birthplace.
    EmitterSpawnTypes spawnType = EmitterSpawnTypes::Point;
    engine::Vec2 sourcePosition;
    engine::Vec2 sourcePositionVariance;
    float sourceRadius = 0;

    // Motion.
    ParticleTypes emitterType = ParticleTypes::Gravity;
    EaseMethods moveEaseMethod = EaseMethods::easeMethodFixed;
    float speed = 0; // for linear particles, the length of their whole way
    float speedVariance = 0;
    float angle = 0;
    float angleVariance = 0;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    engine::Vec2 gravity;
    float maxRadius = 0;
    float maxRadiusVariance = 0;
    float minRadius = 0;

    // Particles take their accelerations as they are, and their radial speed from their radius and lifespan, so these
    // have no effect.
    float radialAccelVariance = 0;
    float tangentialAccelVariance = 0;
    float radiusSpeed = 0;

    // Colour. Hues are in turns.
    ColorTypes colorTypes = ColorTypes::StartEnd;
    engine::Color startColor{0};
    engine::Color startColorVariance{0};
    engine::Color finishColor{0};
    engine::Color finishColorVariance{0};
    EaseMethods colorEaseMethod = EaseMethods::easeMethodFixed;
    float saturation = 0;
    float saturationVariance = 0;
    float lumination = 0;
    float luminationVariance = 0;
    float hslProgress = 0;
    float hslProgressVariance = 0;
    float hslSpeed = 0;
    float hslSpeedVariance = 0;

    // Scale.
    float startParticleSize = 0;
    float startParticleSizeVariance = 0;
    float finishParticleSize = 0;
    float finishParticleSizeVariance = 0;
    EaseMethods particleSizeEaseMethod = EaseMethods::easeMethodFixed;

    // Rotation.
    RotationTypes rotationType = RotationTypes::StartEnd;
    float rotationStart = 0;
    float rotationStartVariance = 0;
    float rotationEnd = 0;
    float rotationEndVariance = 0;
    EaseMethods rotationEaseMethod = EaseMethods::easeMethodFixed;

    /// How fast a radial particle orbits. A sprite that spins `PerSecond` turns only pi / 180 times as fast.
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;
};

} // namespace gulpo
