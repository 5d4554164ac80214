/*
 * Lends particles from a growing stock to pooled emitters and takes them back when they die. Each
 * update first lets the emitters turn time into new particles, then advances the live ones, which
 * fill the first `_particleCount` slots of `_particles`. An emitter's `particleCount` ties the two
 * steps together: it goes up in `AddParticle` and down when a particle dies, and the emitter
 * returns to the pool once it is inactive and the count is 0.
 */
#include "ui/particles/particle_systems.h"

#include <utility>

#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/scene/container.h"
#include "ui/particles/particle.h"

namespace gulpo {
namespace {

constexpr int INITIAL_EMITTERS = 5;

} // namespace

ParticleSystems::ParticleSystems(int totalParticles, int increaseAmount)
    : _emitterPool(INITIAL_EMITTERS), _increaseAmount(increaseAmount) {
    // An increase of 0 would leave `GetParticle` without a free slot even after growing.
    if (totalParticles < 0 || increaseAmount < 1) {
        throw engine::Error("A particle system needs a stock that can grow");
    }
    GrowStock(totalParticles);
}

ParticleEmitter* ParticleSystems::AddParticleEmitter(std::string_view elementName, engine::Container& layer) {
    const engine::AtlasElement& element = engine::GetElement(elementName);
    layer.ReserveChildren(_particles.size());

    ParticleEmitter& emitter = _emitterPool.GetObject();
    emitter.active = true;
    emitter.element = &element;
    emitter.layer = &layer;
    emitter.rotationType = RotationTypes::StartEnd;
    emitter.shader = engine::Shader::Basic;
    return &emitter;
}

void ParticleSystems::Update(float time, float offsetX, float offsetY) {
    UpdateEmitters(time);
    UpdateParticles(time, {offsetX, offsetY});
}

void ParticleSystems::Flush() {
    for (std::size_t i = 0; i < _particleCount; ++i) {
        _particles[i]->Expire();
    }
    // With the emitters stopped, the closing update cannot spend saved-up time on new particles.
    for (ParticleEmitter* emitter : _emitterPool.objects()) {
        KillEmitter(emitter);
    }
    Update(0);
}

void ParticleSystems::UpdateEmitters(float time) {
    // Backward, because the list shrinks on the way.
    for (std::size_t i = _emitterPool.objects().size(); i-- > 0;) {
        ParticleEmitter& emitter = *_emitterPool.objects()[i];
        if (emitter.active && emitter.emissionRate != 0) {
            Emit(emitter, time);
        }
        // Living particles keep a pointer to their emitter, so it must not be reused before they
        // are gone.
        if (!emitter.active && emitter.particleCount <= 0) {
            _emitterPool.PutObject(emitter);
        }
    }
}

// The counter keeps growing while the emitter is full, so that it replaces dead particles at once.
void ParticleSystems::Emit(ParticleEmitter& emitter, float time) {
    // At 10 per second the interval is 0.1: a step of 0.25 from an empty counter makes 2 particles
    // and leaves 0.05.
    const float interval = 1 / emitter.emissionRate;
    emitter.emitCounter += time;
    while (emitter.emitCounter > interval && AddParticle(emitter)) {
        emitter.emitCounter -= interval;
    }
    emitter.elapsedTime += time;
    if (emitter.duration != ParticleEmitter::ENDLESS && emitter.elapsedTime > emitter.duration) {
        emitter.active = false;
    }
}

bool ParticleSystems::AddParticle(ParticleEmitter& emitter) {
    if (emitter.particleCount >= emitter.maxParticles) {
        return false;
    }
    GetParticle().Spawn(emitter);
    ++emitter.particleCount;
    return true;
}

void ParticleSystems::UpdateParticles(float time, engine::Vec2 offset) {
    for (std::size_t i = 0; i < _particleCount;) {
        Particle& particle = *_particles[i];
        if (particle.Advance(time, offset)) {
            ++i;
            continue;
        }
        particle.RemoveFromContainer();
        --particle.emitter().particleCount;
        // The last live particle takes the dead one's slot, and `i` stays, so that one is advanced
        // next. With 4 alive and slot 1 dying, slots 1 and 3 trade places.
        --_particleCount;
        std::swap(_particles[i], _particles[_particleCount]);
    }
}

Particle& ParticleSystems::GetParticle() {
    if (_particleCount == _particles.size()) {
        GrowStock(_increaseAmount);
        engine::Log("Particle array increased to {} particles ({})", _particles.size(), name);
    }
    // Growing the vector moves its pointers but not the particles, so references to them stay
    // valid.
    return *_particles[_particleCount++];
}

void ParticleSystems::GrowStock(std::size_t amount) {
    for (std::size_t i = 0; i < amount; ++i) {
        _particles.push_back(std::make_shared<Particle>());
    }
}

} // namespace gulpo
