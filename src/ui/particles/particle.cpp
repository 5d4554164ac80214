/*
 * Runs one particle's life on a sprite that is used again and again. `Spawn` rolls the values the
 * particle starts with and `Advance` then ages it, moves it and updates its position, alpha,
 * colour, scale and rotation, until it returns false. Gravity, the smallest radius and the colour
 * and rotation modes are read from the emitter at each step, so the emitter must last as long as
 * the particle's life.
 */
#include "ui/particles/particle.h"

#include <algorithm>
#include <cmath>

#include "core/math/qv_random.h"
#include "platform/runtime/time.h"
#include "platform/scene/container.h"

namespace gulpo {
namespace {

constexpr float FADE_IN_PER_SECOND = 10;

/// Closer to its start than this, a particle has no direction to be pushed in.
constexpr float MIN_RADIAL_DISTANCE = 0.00001f;

float Vary(float value, float variance) {
    return value + variance * QVRandom::Neg();
}

// Each component gets its own draw, so a position scatters along both axes separately and a
// colour's channels shift apart.
template <glm::length_t Length>
glm::vec<Length, float> Vary(glm::vec<Length, float> value, const glm::vec<Length, float>& variance) {
    for (glm::length_t i = 0; i < Length; ++i) {
        value[i] = Vary(value[i], variance[i]);
    }
    return value;
}

engine::Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Particle::Particle() : Sprite(engine::AtlasManager::instance().whiteElement()) {}

// Must come before `Advance`, which reads through `_emitter`. The sprite gets no position here:
// the first `Advance` sets it within the same update, because `ParticleSystems::Update` runs the
// emitters before the particles.
void Particle::Spawn(ParticleEmitter& emitter) {
    _emitter = &emitter;
    SetElement(*emitter.element);
    SetShader(emitter.shader);
    emitter.layer->AddChild(*this);

    PickMotion(emitter);
    // A life rolled below zero becomes 0, and the first `Advance` ends it before dividing by it.
    _timeToLive = std::max(0.0f, Vary(emitter.particleLifespan, emitter.particleLifespanVariance));
    _timeLived = 0;
    PickLooks(emitter);
}

void Particle::PickMotion(const ParticleEmitter& emitter) {
    _type = emitter.emitterType;
    // One heading serves both place and velocity, so a particle from a circle flies straight out:
    // at 90 degrees and a radius of 50, without variances, it starts 50 above the source and goes
    // up.
    const engine::Vec2 heading = Heading(QVMath::DegreesToRadians(Vary(emitter.angle, emitter.angleVariance)));
    const float distance = emitter.spawnType == EmitterSpawnTypes::Circle ? emitter.sourceRadius : 0;
    _place = Vary(emitter.sourcePosition + heading * distance, emitter.sourcePositionVariance);
    _velocity = heading * Vary(emitter.speed, emitter.speedVariance);
    _way = {_place, _place + _velocity, emitter.moveEaseMethod};

    _radius = Vary(emitter.maxRadius, emitter.maxRadiusVariance);
    const float updates = emitter.particleLifespan * static_cast<float>(engine::Time::targetFrameRate());
    // A radius of 100 over 2 seconds at 60 updates per second shrinks by 100 / 120, about 0.83,
    // per update.
    _radiusDelta = updates > 0 ? emitter.maxRadius / updates : 0;
    _angle = QVMath::DegreesToRadians(Vary(emitter.angle, emitter.angleVariance));
    _spin = QVMath::DegreesToRadians(Vary(emitter.rotatePerSecond, emitter.rotatePerSecondVariance));
    _radialAcceleration = emitter.radialAcceleration;
    _tangentialAcceleration = emitter.tangentialAcceleration;
}

void Particle::PickLooks(const ParticleEmitter& emitter) {
    _size.start = std::max(0.0f, Vary(emitter.startParticleSize, emitter.startParticleSizeVariance));
    _size.finish = std::max(0.0f, Vary(emitter.finishParticleSize, emitter.finishParticleSizeVariance));
    _size.ease = emitter.particleSizeEaseMethod;

    _tint.start = Vary(emitter.startColor, emitter.startColorVariance);
    _tint.finish = Vary(emitter.finishColor, emitter.finishColorVariance);
    _tint.ease = emitter.colorEaseMethod;
    _hslProgress = Vary(emitter.hslProgress, emitter.hslProgressVariance);
    _hslSpeed = Vary(emitter.hslSpeed, emitter.hslSpeedVariance);
    _saturation = Vary(emitter.saturation, emitter.saturationVariance);
    _lumination = Vary(emitter.lumination, emitter.luminationVariance);

    _turn.start = Vary(emitter.rotationStart, emitter.rotationStartVariance);
    _turn.finish = Vary(emitter.rotationEnd, emitter.rotationEndVariance);
    _turn.ease = emitter.rotationEaseMethod;

    // Alpha and per-second rotation build on what the sprite already has, so a reused one needs
    // both set afresh.
    SetAlpha(emitter.fadeParticlesIn ? 0 : 1);
    SetRotation(_turn.start);
}

bool Particle::Advance(float time, engine::Vec2 offset) {
    _timeLived += time;
    if (_timeLived >= _timeToLive) {
        return false;
    }
    const float progress = _timeLived / _timeToLive;
    Move(time, progress);
    SetPosition(_place - offset);
    SetAlpha(alpha() + FADE_IN_PER_SECOND * time);
    Tint(time, progress);
    SetScale(_size.At(progress));
    SetRotation(_emitter->rotationType == RotationTypes::PerSecond ? rotation() + _spin * time : _turn.At(progress));
    return true;
}

void Particle::Move(float time, float progress) {
    switch (_type) {
    case ParticleTypes::Gravity:
        Accelerate(time);
        break;
    case ParticleTypes::Linear:
        _place = _way.At(progress);
        break;
    case ParticleTypes::Radial:
        Orbit(time);
        break;
    }
}

void Particle::Accelerate(float time) {
    const engine::Vec2 fromStart = _place - _way.start;
    const float distance = glm::length(fromStart);
    // On its first step a particle is still at its start, so only gravity acts on it.
    const engine::Vec2 outward = distance > MIN_RADIAL_DISTANCE ? fromStart / distance : engine::Vec2(0);
    // Outward turned a quarter counterclockwise: (1, 0) gives (0, 1).
    const engine::Vec2 across(-outward.y, outward.x);
    _velocity += (outward * _radialAcceleration + across * _tangentialAcceleration + _emitter->gravity) * time;
    _place += _velocity * time;
}

void Particle::Orbit(float time) {
    _angle += _spin * time;
    _radius -= _radiusDelta;
    // An angle of 0 with a radius of 50 puts the particle 50 to the left of its start.
    _place = _way.start - Heading(_angle) * _radius;
    if (_radius < _emitter->minRadius) {
        Expire();
    }
}

void Particle::Tint(float time, float progress) {
    if (_emitter->colorTypes == ColorTypes::HSL) {
        _hslProgress += _hslSpeed * time;
        SetColor(engine::ColorFromHsl(_hslProgress, _saturation, _lumination));
    } else {
        const engine::Color tint = _tint.At(progress);
        SetColor(engine::WithAlpha(tint, tint.a * alpha()));
    }
}

} // namespace gulpo
