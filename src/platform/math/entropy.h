#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The one source of unseeded randomness. Seeding it makes a whole launch repeatable.
class Entropy {
public:
    static Entropy& instance();

    /// Seeded by the operating system.
    Entropy();

    void Seed(std::uint32_t seed) { _generator.seed(seed); }

    /// 0 .. 2^31 - 1.
    std::int32_t NextInt();

    /// Uniform in [low, high).
    float Range(float low, float high);

private:
    std::mt19937 _generator;
};

} // namespace engine
