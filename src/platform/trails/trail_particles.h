#pragma once

#include <optional>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/canvas.h"
#include "platform/trails/trail_template.h"

namespace engine {

/// The sprites that a trail sheds. It plays from the start.
class TrailParticles {
public:
    explicit TrailParticles(const ParticlesTemplate& style);

    /// Starts afresh, without the particles of before.
    void Play();

    /// Sheds no more; those that are out live on.
    void Stop() { _playing = false; }
    bool isPlaying() const { return _playing; }

    void Advance(Vec2 source, float deltaTime);

    /// `canvas` is in the space of the source.
    void Draw(const Canvas& canvas) const;

private:
    struct Particle {
        const AtlasElement* element = nullptr;
        Color tint;
        Vec2 position;
        Vec2 velocity;
        float scale = 1;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Shed(Vec2 source, float deltaTime);
    void Spawn(Vec2 position, Vec2 way);

    ParticlesTemplate _style;
    std::vector<const AtlasElement*> _elements;
    std::vector<Particle> _particles;
    std::optional<Vec2> _lastSource;
    float _due = 0; // the fraction of a particle that is owed
    bool _playing = true;
};

} // namespace engine
