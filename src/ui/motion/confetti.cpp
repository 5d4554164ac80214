/*
 * Runs a pool of paper snippets that is allocated once and drawn as one textured quad each.
 * AddConfetti takes a snippet from a stack of free ones and gives it random motion, Update ages
 * and drops it, and Free puts it back when its time is up. A snippet is in use exactly while its
 * timeRemaining is above zero, and all the loops rely on that.
 */
#include "ui/motion/confetti.h"

#include <algorithm>
#include <cmath>

#include "core/math/qv_math.h"
#include "core/math/qv_random.h"
#include "platform/device/screen.h"
#include "platform/runtime/error.h"

namespace gulpo {
namespace {

using engine::Screen;

constexpr float FLUTTER_SPEED = 10; // radians per second
constexpr float FADE_TIME = 0.2f;
constexpr float MAX_DELAY_AT_LEFT_EDGE = 0.1f;
constexpr float MAX_DELAY_AT_RIGHT_EDGE = 0.5f;

} // namespace

// The stack holds pointers into _particles, so that vector must never be resized after this. For a
// count of zero the last index wraps round, but TakeSnippet returns before using it.
Confetti::Confetti(int maxParticleCount)
    : _particles(maxParticleCount),
      _availableParticleCount(_particles.size()),
      _unavailableParticleIndex(_particles.size() - 1) {
    for (Snippet& snippet : _particles) {
        _availableParticles.push_back(&snippet);
    }
}

void Confetti::AddConfetti(float x, float y, const engine::AtlasElement& element, const engine::Color& startColor) {
    // Checked before a snippet is taken, so a throw leaves the pool as it was. Reset keeps the
    // texture, and with it the tie to the first atlas.
    if (_texture && _texture != element.texture) {
        throw engine::Error("All elements added to a particle system must be from the same atlas");
    }
    _texture = element.texture;

    Snippet* snippet = TakeSnippet();
    if (!snippet) {
        return;
    }
    // 0 at the left edge and 1 at the right. In the middle it is 0.5, which makes the longest
    // delay 0.3 seconds.
    const float across = (Screen::halfWidth() + x) / Screen::width();
    // Only the address is kept, so the element must outlive the snippet.
    snippet->element = &element;
    snippet->color = startColor;
    snippet->position = {x, y};
    snippet->ySpeed = static_cast<float>(QVRandom::Range(-50, -30));
    snippet->delay = QVRandom::Range(0.0f, QVMath::Lerp(MAX_DELAY_AT_LEFT_EDGE, MAX_DELAY_AT_RIGHT_EDGE, across));
    snippet->timeRemaining = QVRandom::Range(1.0f, 2.0f);
    snippet->flutter = QVRandom::Float(100);
    snippet->size = QVRandom::Range(1.5f, 3.0f);
    snippet->rotation = static_cast<float>(QVRandom::Range(0, 360));
    snippet->spin = static_cast<float>(QVRandom::Range(-5, 5));
}

Confetti::Snippet* Confetti::TakeSnippet() {
    if (_availableParticleCount > 0) {
        return _availableParticles[--_availableParticleCount];
    }
    if (!shouldNewParticlesOverwriteExistingParticles || _particles.empty()) {
        return nullptr;
    }
    // Popping leaves the pointers in place above the stack. With a fresh pool of three, slots 2, 1
    // and 0 are handed out, and overwriting then follows the same order: 2, 1, 0 and 2 again.
    Snippet* snippet = _availableParticles[_unavailableParticleIndex];
    _unavailableParticleIndex = (_unavailableParticleIndex + _particles.size() - 1) % _particles.size();
    return snippet;
}

// Call this only for a snippet in use. Freeing one twice would push its pointer twice and could
// run past the end of the stack.
void Confetti::Free(Snippet& snippet) {
    snippet.timeRemaining = 0;
    _availableParticles[_availableParticleCount++] = &snippet;
}

void Confetti::Reset() {
    for (Snippet& snippet : _particles) {
        if (snippet.timeRemaining > 0) {
            Free(snippet);
        }
    }
}

void Confetti::Update(float time) {
    for (Snippet& snippet : _particles) {
        if (snippet.timeRemaining <= 0) {
            continue;
        }
        // Tested before the subtraction, so that a snippet in use never reaches zero without being
        // freed.
        if (time >= snippet.timeRemaining) {
            Free(snippet);
            continue;
        }
        snippet.timeRemaining -= time;
        snippet.delay -= time;
        snippet.flutter += FLUTTER_SPEED * time;
        snippet.rotation += snippet.spin * time;
        if (snippet.delay <= 0) {
            snippet.ySpeed += accelY;
            snippet.position.y += snippet.ySpeed * time;
        }
    }
}

void Confetti::Draw(const engine::Canvas& canvas) {
    for (const Snippet& snippet : _particles) {
        if (snippet.timeRemaining > 0 && snippet.delay <= 0) {
            DrawSnippet(canvas, snippet);
        }
    }
}

void Confetti::DrawSnippet(const engine::Canvas& canvas, const Snippet& snippet) const {
    // The ratio stays at 1 until the last 0.2 seconds, and is 0.5 when 0.1 seconds are left.
    const float fade = QVMath::EaseOutCubic(std::min(snippet.timeRemaining / FADE_TIME, 1.0f));
    const engine::Color faded = engine::WithAlpha(snippet.color, snippet.color.a * fade);

    // Turned first and then squeezed sideways, which looks like paper flipping over.
    const engine::Vec2 stretch = snippet.size * engine::Vec2(std::cos(snippet.flutter), 1);
    const engine::Vec2 xAxis(std::cos(snippet.rotation), std::sin(snippet.rotation));
    const engine::Vec2 yAxis(-xAxis.y, xAxis.x);
    const auto corner = [&](engine::Vec2 fraction) {
        // Taking off a half centres the quad on the snippet's position, so it turns around its
        // middle. The same fraction picks the matching point of the texture.
        const engine::Vec2 point = (fraction - 0.5f) * snippet.element->sourceSize;
        return engine::MeshVertex{snippet.position + stretch * (point.x * xAxis + point.y * yAxis),
                                  snippet.element->uvRect.PointAt(fraction), faded};
    };
    canvas.DrawQuad(*_texture, shader(), {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
}

} // namespace gulpo
