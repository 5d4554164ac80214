/*
 * Produces the integer sequence behind the random draws. The constructor spreads a seed over a
 * table and mixes it; from then on `InternalSample` subtracts two entries at moving positions,
 * stores the result in place of the first and returns it. `NextDouble` and `Next` scale that one
 * sample.
 */
#include "core/math/subtractive_generator.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/math/entropy.h"

namespace gulpo {

namespace {

constexpr std::int32_t MODULUS = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SEED_CONSTANT = 161'803'398;

/// Seeds above the seed constant put negative numbers into the table, and the sequences depend on how their
/// differences wrap around in 32 bits.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + MODULUS : value;
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator() : SubtractiveGenerator(engine::Entropy::instance().NextInt()) {}

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
    // The lowest int has no positive counterpart for `std::abs` to return, so it is replaced by
    // MODULUS.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? MODULUS : std::abs(seed);
    std::int32_t previous = SEED_CONSTANT - magnitude;
    std::int32_t next = 1;
    _table[TABLE_SIZE] = previous;
    for (int i = 1; i < TABLE_SIZE; ++i) {
        // 21 and 55 share no factor, so the places 21, 42, 8, 29 and so on reach each entry from 1
        // to 54 once.
        std::int32_t& entry = _table[21 * i % TABLE_SIZE];
        entry = next;
        next = Lifted(WrappingDifference(previous, next));
        previous = entry;
    }

    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= TABLE_SIZE; ++i) {
            _table[i] = Lifted(WrappingDifference(_table[i], _table[1 + (i + 30) % TABLE_SIZE]));
        }
    }
}

std::int32_t SubtractiveGenerator::InternalSample() {
    // Both places run through 1..55 and wrap together, which keeps their distance of 21; entry 0
    // stays unused.
    _a = _a % TABLE_SIZE + 1;
    _b = _b % TABLE_SIZE + 1;
    const std::int32_t difference = WrappingDifference(_table[_a], _table[_b]);
    // A sample of MODULUS would bring `NextDouble` to 1 and `Next(n)` to n, so it is lowered by
    // one.
    _table[_a] = difference == MODULUS ? MODULUS - 1 : Lifted(difference);
    return _table[_a];
}

double SubtractiveGenerator::NextDouble() {
    return InternalSample() * (1.0 / MODULUS);
}

std::int32_t SubtractiveGenerator::Next(std::int32_t n) {
    if (n < 0) {
        throw std::out_of_range("a random number's range is negative");
    }
    return static_cast<std::int32_t>(NextDouble() * n);
}

} // namespace gulpo
