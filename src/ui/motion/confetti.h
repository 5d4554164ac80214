#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/scene/mesh_node.h"

namespace gulpo {

/// A fixed number of paper snippets that flutter down.
class Confetti final : public engine::MeshNode {
public:
    /// What a snippet's vertical speed gains in each update, however long that is.
    float accelY = -5;

    /// Snippets fall straight down, each in the colour that it was added with, so these have no effect.
    float accelX = 0;
    engine::Color color = engine::WHITE;

    /// Whether a snippet in the air is taken when none is free.
    bool shouldNewParticlesOverwriteExistingParticles = true;

    explicit Confetti(int maxParticleCount);

    /// Snippets further to the right wait longer before they show. Throws `engine::Error` for an element of another
    /// atlas than the first one's.
    void AddConfetti(float x, float y, const engine::AtlasElement& element, const engine::Color& startColor);

    /// Frees every snippet.
    void Reset();

    /// The owner calls this every frame.
    void Update(float time);

    int maxParticleCount() const { return static_cast<int>(_particles.size()); }
    int availableParticleCount() const { return static_cast<int>(_availableParticleCount); }

    void Draw(const engine::Canvas& canvas) override;

private:
    struct Snippet {
        const engine::AtlasElement* element = nullptr;
        engine::Color color;
        float timeRemaining = 0; // none while it is free
        float delay = 0;         // until it shows and falls
        engine::Vec2 position;
        float ySpeed = 0;
        float size = 1;
        float flutter = 0;  // radians around its vertical axis
        float rotation = 0; // radians
        float spin = 0;     // radians per second
    };

    Snippet* TakeSnippet();
    void Free(Snippet& snippet);
    void DrawSnippet(const engine::Canvas& canvas, const Snippet& snippet) const;

    std::vector<Snippet> _particles;
    std::vector<Snippet*> _availableParticles; // a stack of the free ones; above it lie some that are in use
    std::size_t _availableParticleCount;
    std::size_t _unavailableParticleIndex; // the next to be overwritten
    const engine::Texture* _texture = nullptr;
};

} // namespace gulpo
