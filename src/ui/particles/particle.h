#pragma once

#include "platform/scene/sprite.h"
#include "ui/particles/particle_emitter.h"

namespace gulpo {

/// One sprite of a `ParticleSystems`, which lives many short lives.
class Particle final : public engine::Sprite {
public:
    Particle();

    /// Starts a life in the emitter's layer.
    void Spawn(ParticleEmitter& emitter);

    /// False, with nothing moved, when its time is up.
    bool Advance(float time, engine::Vec2 offset);

    /// Makes the next `Advance` its last.
    void Expire() { _timeLived = _timeToLive; }

    ParticleEmitter& emitter() const { return *_emitter; }

private:
    /// A value that eases from one end to the other over the particle's life.
    template <class T>
    struct Ramp {
        T start{};
        T finish{};
        EaseMethods ease = EaseMethods::easeMethodFixed;

        T At(float progress) const { return start + (finish - start) * QVMath::Lerp_ease(0, 1, progress, ease); }
    };

    void PickMotion(const ParticleEmitter& emitter);
    void PickLooks(const ParticleEmitter& emitter);
    void Move(float time, float progress);
    void Accelerate(float time);
    void Orbit(float time);
    void Tint(float time, float progress);

    ParticleEmitter* _emitter = nullptr;
    float _timeToLive = 0;
    float _timeLived = 0;

    ParticleTypes _type = ParticleTypes::Gravity;
    engine::Vec2 _place;     // before the owner's offset
    Ramp<engine::Vec2> _way; // every type starts at its start; a linear one follows it
    engine::Vec2 _velocity;
    float _radialAcceleration = 0;
    float _tangentialAcceleration = 0;
    float _radius = 0;
    float _radiusDelta = 0; // per update
    float _angle = 0;       // radians
    float _spin = 0;        // radians per second

    Ramp<float> _size;
    Ramp<float> _turn;
    Ramp<engine::Color> _tint;
    float _hslProgress = 0;
    float _hslSpeed = 0;
    float _saturation = 0;
    float _lumination = 0;
};

} // namespace gulpo
