#pragma once

#include <iterator>
#include <utility>

#include "core/math/subtractive_generator.h"

namespace gulpo {

/// A stream of random numbers that a seed repeats. Every call takes exactly one sample.
///
/// C++ leaves the order of arguments and operands open, so take one draw per statement.
class QVSeededRandom {
public:
    QVSeededRandom() = default;
    explicit QVSeededRandom(int seed) : _randomSource(seed) {}

    /// From 0 up to 1, or up to `max`.
    float Float();
    float Float(float max);
    double Double();

    /// The raw sample, 0 .. 2^31 - 2.
    int Int();

    /// 0 .. max - 1. A `max` of 0 sets no bound.
    int Int(int max);

    /// min .. max - 1, by scaling the sample. Throws `std::out_of_range` when `max` is below `min`.
    int Int(int min, int max);

    float Range(float low, float high);

    /// low .. high - 1, by the sample's remainder. Equal ends set no upper bound.
    int Range(int low, int high);

    /// From -1 up to 1.
    float Neg();

    /// -1 or 1.
    float PlusMin();

private:
    SubtractiveGenerator _randomSource;
};

/// The shared stream for everything that a run's seed must not decide. See `QVSeededRandom` for the draws.
class QVRandom {
public:
    QVRandom() = delete;

    static float Float();
    static float Float(float max);
    static double Double();
    static int Int();
    static int Int(int max);
    static float Range(float low, float high);
    static int Range(int low, int high);
    static float Neg();
    static float PlusMin();
};

namespace ListExtensions {

template <class List>
void Swap(List& list, int i, int j) {
    std::swap(list[i], list[j]);
}

/// A fair shuffle that takes one sample for each entry.
template <class List>
void Shuffle(List& list, QVSeededRandom& rnd) {
    const auto count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) {
        Swap(list, i, rnd.Int(i, count));
    }
}

} // namespace ListExtensions

namespace ArrayExtensions {

/// Exchanges as many random pairs as there are entries.
template <class Array>
void Shuffle(Array& array) {
    const auto length = static_cast<int>(std::size(array));
    for (int step = 0; step < length; ++step) {
        const int first = QVRandom::Int(length);
        const int second = QVRandom::Int(length);
        ListExtensions::Swap(array, first, second);
    }
}

} // namespace ArrayExtensions

} // namespace gulpo
