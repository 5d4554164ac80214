#pragma once

#include <array>
#include <cstdint>

namespace gulpo {

/// Knuth's subtractive pseudo-random generator. Players share the daily seed, so its sequences must never change.
class SubtractiveGenerator {
public:
    /// Seeded from the engine's entropy.
    SubtractiveGenerator();

    /// A seed and its negative give the same sequence.
    explicit SubtractiveGenerator(std::int32_t seed);

    /// 0 .. 2^31 - 2.
    std::int32_t InternalSample();

    /// In [0, 1).
    double NextDouble();

    /// 0 .. n - 1, or 0 for an `n` of 0. Throws `std::out_of_range` for a negative one.
    std::int32_t Next(std::int32_t n);

private:
    static constexpr int TABLE_SIZE = 55;

    std::array<std::int32_t, TABLE_SIZE + 1> _table{}; // counted from 1
    int _a = 0;
    int _b = 21;
};

} // namespace gulpo
