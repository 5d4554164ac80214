/*
 * Turns the samples of a subtractive generator into floats, signs and bounded integers. The seeded
 * class does the arithmetic on a generator of its own, and the static class forwards to one shared
 * instance of it. All state sits in the generator, so a draw of one type shifts the results of
 * later draws of any type on that stream.
 */
#include "core/math/qv_random.h"

#include "platform/runtime/process_state.h"

namespace gulpo {

namespace {

/// The width of a range, wrapping around in 32 bits where the ends lie too far apart for an int.
int Width(int low, int high) {
    return static_cast<int>(static_cast<unsigned>(high) - static_cast<unsigned>(low));
}

} // namespace

float QVSeededRandom::Float() {
    return static_cast<float>(Double());
}

float QVSeededRandom::Float(float max) {
    return Float() * max;
}

double QVSeededRandom::Double() {
    return _randomSource.NextDouble();
}

int QVSeededRandom::Int() {
    return _randomSource.InternalSample();
}

// The sample is drawn before `max` is tested, so a `max` of 0 advances the stream too.
int QVSeededRandom::Int(int max) {
    const int sample = Int();
    return max == 0 ? sample : sample % max;
}

int QVSeededRandom::Int(int min, int max) {
    return min + _randomSource.Next(Width(min, max));
}

float QVSeededRandom::Range(float low, float high) {
    return (high - low) * Float() + low;
}

// For 3 and 8 the width is 5, so a sample of 12 gives 12 % 5 = 2 and the result 5.
int QVSeededRandom::Range(int low, int high) {
    // Unsigned, because the sum has no bound when the ends are equal.
    return static_cast<int>(static_cast<unsigned>(low) + static_cast<unsigned>(Int(Width(low, high))));
}

float QVSeededRandom::Neg() {
    return Float() * 2 - 1;
}

float QVSeededRandom::PlusMin() {
    // A draw of exactly 0.5 makes `Neg` 0 and so counts as 1.
    return Neg() < 0 ? -1.0f : 1.0f;
}

namespace {

QVSeededRandom& SharedStream() {
    return engine::Singleton<QVSeededRandom>::Get();
}

} // namespace

float QVRandom::Float() {
    return SharedStream().Float();
}

float QVRandom::Float(float max) {
    return SharedStream().Float(max);
}

double QVRandom::Double() {
    return SharedStream().Double();
}

int QVRandom::Int() {
    return SharedStream().Int();
}

int QVRandom::Int(int max) {
    return SharedStream().Int(max);
}

float QVRandom::Range(float low, float high) {
    return SharedStream().Range(low, high);
}

int QVRandom::Range(int low, int high) {
    return SharedStream().Range(low, high);
}

float QVRandom::Neg() {
    return SharedStream().Neg();
}

float QVRandom::PlusMin() {
    return SharedStream().PlusMin();
}

} // namespace gulpo
