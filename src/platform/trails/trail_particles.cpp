/*
 * Sheds sprites along the path of a moving source and moves them until they expire. An Advance
 * first ages and clears what is out, then, while playing, Shed turns elapsed time and distance
 * covered into a number of particles owed, and Spawn fills each with random values from the style.
 * New particles therefore start at age 0 and do not move until the next frame.
 */
#include "platform/trails/trail_particles.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "platform/math/entropy.h"

namespace engine {
namespace {

constexpr std::size_t MAX_PARTICLES = 128;
constexpr float SCATTER_DEGREES = 45;

/// A source that moves less than this in a frame has no direction to speak of.
constexpr float AT_REST = 0.1f;

float Pick(const FloatRange& range) {
    return Entropy::instance().Range(range.min, range.max);
}

template <class T>
const T& Pick(const std::vector<T>& choices) {
    // There must be at least one choice, or the remainder divides by zero.
    return choices[static_cast<std::size_t>(Entropy::instance().NextInt()) % choices.size()];
}

Vec2 PickVector(const FloatRange& length) {
    const float angle = Pick({0, glm::two_pi<float>()});
    return Vec2(std::cos(angle), std::sin(angle)) * Pick(length);
}

/// Aimed to either side of the way, so that a particle does not stay on the ribbon. With no way, aimed anywhere.
Vec2 PickVelocity(const FloatRange& speed, Vec2 way) {
    if (glm::length(way) < AT_REST) {
        return PickVector(speed);
    }
    const float side = Entropy::instance().NextInt() % 2 == 0 ? 90 : -90;
    // With the way along +x, the angle falls between 45 and 135 degrees or between -135 and -45.
    const float angle = std::atan2(way.y, way.x) + glm::radians(side + Pick({-SCATTER_DEGREES, SCATTER_DEGREES}));
    return Vec2(std::cos(angle), std::sin(angle)) * Pick(speed);
}

} // namespace

TrailParticles::TrailParticles(const ParticlesTemplate& style) : _style(style) {
    for (const std::string& name : style.elements) {
        _elements.push_back(&GetElement(name));
    }
    // Shed stops at this count, so adding a particle never reallocates.
    _particles.reserve(MAX_PARTICLES);
}

void TrailParticles::Play() {
    _particles.clear();
    // Without this, a trail restarted elsewhere would shed along the jump from its old place.
    _lastSource.reset();
    _due = 0;
    _playing = true;
}

void TrailParticles::Advance(Vec2 source, float deltaTime) {
    for (Particle& particle : _particles) {
        particle.velocity += _style.gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_playing) {
        Shed(source, deltaTime);
    }
}

void TrailParticles::Shed(Vec2 source, float deltaTime) {
    const Vec2 from = _lastSource.value_or(source);
    _lastSource = source;
    const float forDistance = _style.spacing > 0 ? glm::distance(from, source) / _style.spacing : 0;
    const float earned = _style.perSecond * deltaTime + forDistance;

    // Each appears where on the way it fell due.
    for (_due += earned; _due >= 1 && _particles.size() < MAX_PARTICLES; --_due) {
        // With 0.2 owed and 2.5 earned, _due is 2.7: the first particle lies 1.7 / 2.5 = 68% of
        // the way back toward `from`, the second 28%, and 0.7 stays owed. _due was below 1 before,
        // so `earned` is above 0 here.
        Spawn(glm::mix(source, from, (_due - 1) / earned), source - from);
    }
    // When the list is full, whole particles are still owed; they are dropped, so that they do not
    // burst out once there is room.
    _due = glm::fract(_due);
}

void TrailParticles::Spawn(Vec2 position, Vec2 way) {
    Particle& particle = _particles.emplace_back();
    particle.element = Pick(_elements);
    particle.tint = Pick(_style.tints);
    particle.position = position + PickVector({0, _style.spread});
    particle.velocity = PickVelocity(_style.speed, way);
    particle.scale = Pick(_style.scale);
    particle.rotation = Pick(_style.rotation);
    particle.spin = Pick(_style.spin);
    particle.lifetime = Pick(_style.lifetime);
}

void TrailParticles::Draw(const Canvas& canvas) const {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Vec2 scale(particle.scale * _style.scales.At(life));
        const Matrix placement = Placement(particle.position, HeadingOf(particle.rotation), scale);
        const AtlasElement& element = *particle.element;
        Canvas{canvas.batch, canvas.transform * placement, canvas.alpha}.DrawRect(
            *element.texture, _style.shader, element.sourceRect.Moved(-element.sourceSize / 2.0f), element.uvRect,
            particle.tint * _style.colors.At(life));
    }
}

} // namespace engine
