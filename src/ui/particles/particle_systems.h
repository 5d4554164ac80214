#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utility/object_pool.h"
#include "ui/particles/particle_emitter.h"

namespace gulpo {

class Particle;

/// A stock of particle sprites and the emitters that hand them out. It allocates only when the stock runs out.
class ParticleSystems {
public:
    /// Shown in the log when the stock grows.
    std::string name;

    /// `increaseAmount` is at least 1.
    ParticleSystems(int totalParticles, int increaseAmount);

    /// An emitter for one of the presets of `Effects` to set up; it still has the values of its last use. It starts
    /// with the next update, and the layer must last as long as it is updated. Never null.
    ParticleEmitter* AddParticleEmitter(std::string_view elementName, engine::Container& layer);

    /// The owner calls this every frame. Particles are drawn at their position minus the offset.
    void Update(float time, float offsetX = 0, float offsetY = 0);

    /// Ends every particle and stops every emitter.
    void Flush();

    /// Stops the emitter, and lets its particles live out their time.
    static void KillEmitter(ParticleEmitter* emitter) { emitter->active = false; }

    /// An emitter counts until its last particle has died.
    bool HasActiveEmitters() const { return !_emitterPool.objects().empty(); }

private:
    void UpdateEmitters(float time);
    void UpdateParticles(float time, engine::Vec2 offset);
    void Emit(ParticleEmitter& emitter, float time);

    /// False when the emitter is full.
    bool AddParticle(ParticleEmitter& emitter);

    Particle& GetParticle();
    void GrowStock(std::size_t amount);

    ObjectPool<ParticleEmitter> _emitterPool;
    std::vector<std::shared_ptr<Particle>> _particles; // the live ones first
    std::size_t _particleCount = 0;
    std::size_t _increaseAmount;
};

} // namespace gulpo
