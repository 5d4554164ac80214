/*
 * Draws all its numbers from one generator, so the order of calls affects every later result.
 */
#include "platform/math/entropy.h"

#include "platform/runtime/process_state.h"

namespace engine {

Entropy& Entropy::instance() {
    return Singleton<Entropy>::Get();
}

Entropy::Entropy() : _generator(std::random_device{}()) {}

std::int32_t Entropy::NextInt() {
    // Dropping one of the 32 bits keeps the result from being negative.
    return static_cast<std::int32_t>(_generator() >> 1);
}

float Entropy::Range(float low, float high) {
    const float unit = static_cast<float>(_generator() >> 8) * 0x1p-24f; // 24 bits are what a float holds exactly
    return low + (high - low) * unit;
}

} // namespace engine
