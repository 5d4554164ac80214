/*
 * Turns a progress of 0..1 into an eased one and blends two values by it. `Lerp_ease` picks the
 * curve from a table by the number of its `EaseMethods` entry, and `Lerp_clamp_ease` limits the
 * progress first. In most families the "Out" curve is the "In" curve turned about the middle, and
 * the "InOut" one joins a half-size copy of each at 0.5.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/math/qv_math.h"

namespace gulpo {

namespace {

constexpr float ELASTIC_PERIOD = 0.3f;
// With this shift the sine starts at -1, so `EaseOutElastic` begins at 0.
constexpr float ELASTIC_SHIFT = 0.075000174f; // about a quarter period

// Each slope is its overshoot plus 1, which makes the curve end at 1.
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_SLOPE = 2.70158f;
constexpr float IN_OUT_BACK_OVERSHOOT = 2.5949f;
constexpr float IN_OUT_BACK_SLOPE = 3.5949f;

/// By plain multiplication, which gives the same bits on every machine.
template <int Exponent>
float Power(float x) {
    // Starts from one factor, hence the loop from 1: for an exponent of 3 and x = 2, it goes 2, 4,
    // 8.
    float result = x;
    for (int i = 1; i < Exponent; ++i) {
        result *= x;
    }
    return result;
}

// Fills the linear method's place in the table, which needs a function there.
float Linear(float x) {
    return x;
}

} // namespace

// The array must match the enum entry for entry, as a curve inserted in only one of them shifts
// all that follow. `t` is passed on unclamped, and the circular curves then take the root of a
// negative number: 1.1 gives NaN.
float QVMath::Lerp_ease(float a, float b, float t, EaseMethods method) {
    // In the order of `EaseMethods`.
    static constexpr std::array CURVES{EaseFixed,      Linear,        EaseInQuad,     EaseOutQuad,    EaseInOutQuad,
                                       EaseInCubic,    EaseOutCubic,  EaseInOutCubic, EaseInQuart,    EaseOutQuart,
                                       EaseInOutQuart, EaseInQuint,   EaseOutQuint,   EaseInOutQuint, EaseInSine,
                                       EaseOutSine,    EaseInOutSine, EaseInExpo,     EaseOutExpo,    EaseInOutExpo,
                                       EaseInCirc,     EaseOutCirc,   EaseInOutCirc,  EaseInElastic,  EaseOutElastic,
                                       EaseInBack,     EaseOutBack,   EaseInOutBack,  EaseOutBounce};
    const auto index = static_cast<std::size_t>(method);
    // A number outside the table, including a negative one, which becomes huge as an unsigned
    // index, falls back to linear.
    return Lerp(a, b, index < CURVES.size() ? CURVES[index](t) : t);
}

// Only the progress is limited, not the result: the back and elastic curves still pass `a` or `b`
// on their way.
float QVMath::Lerp_clamp_ease(float a, float b, float t, EaseMethods method) {
    return Lerp_ease(a, b, std::clamp(t, 0.0f, 1.0f), method);
}

// Stays at the start value throughout, even when the progress reaches 1.
float QVMath::EaseFixed(float /*x*/) {
    return 0;
}

float QVMath::EaseInQuad(float x) {
    return x * x;
}

float QVMath::EaseOutQuad(float x) {
    return -(x - 2) * x;
}

// Doubling the progress lets each half run its own full parabola. At 0.75 the second one gives
// -0.5 * (0.5 * -1.5 - 1) = 0.875.
float QVMath::EaseInOutQuad(float x) {
    const float x2 = 2 * x;
    return x2 < 1 ? 0.5f * x2 * x2 : -0.5f * ((x2 - 1) * (x2 - 3) - 1);
}

float QVMath::EaseInCubic(float x) {
    return Power<3>(x);
}

// The odd power of a negative number stays negative, so adding 1 is enough: 0.5 gives -0.125 + 1 =
// 0.875.
float QVMath::EaseOutCubic(float x) {
    return Power<3>(x - 1) + 1;
}

float QVMath::EaseInOutCubic(float x) {
    const float x2 = 2 * x;
    return x2 < 1 ? 0.5f * Power<3>(x2) : 0.5f * (Power<3>(x2 - 2) + 2);
}

float QVMath::EaseInQuart(float x) {
    return Power<4>(x);
}

// An even power loses the sign, so it is turned by hand: 0.5 gives -(0.0625 - 1) = 0.9375.
float QVMath::EaseOutQuart(float x) {
    return -(Power<4>(x - 1) - 1);
}

float QVMath::EaseInOutQuart(float x) {
    const float x2 = 2 * x;
    return x2 < 1 ? 0.5f * Power<4>(x2) : -0.5f * (Power<4>(x2 - 2) - 2);
}

float QVMath::EaseInQuint(float x) {
    return Power<5>(x);
}

float QVMath::EaseOutQuint(float x) {
    return Power<5>(x - 1) + 1;
}

float QVMath::EaseInOutQuint(float x) {
    const float x2 = 2 * x;
    return x2 < 1 ? 0.5f * Power<5>(x2) : 0.5f * (Power<5>(x2 - 2) + 2);
}

float QVMath::EaseInSine(float x) {
    return 1 - std::cos(x * HALF_PI);
}

float QVMath::EaseOutSine(float x) {
    return std::sin(x * HALF_PI);
}

float QVMath::EaseInOutSine(float x) {
    return -0.5f * (std::cos(PI * x) - 1);
}

float QVMath::EaseInExpo(float x) {
    return std::exp2(10 * (x - 1));
}

float QVMath::EaseOutExpo(float x) {
    return 1 - std::exp2(-10 * x);
}

float QVMath::EaseInOutExpo(float x) {
    const float x2 = 2 * x;
    return x2 < 1 ? 0.5f * std::exp2(10 * (x2 - 1)) : 0.5f * (2 - std::exp2(-10 * (x2 - 1)));
}

float QVMath::EaseInCirc(float x) {
    return 1 - std::sqrt(1 - x * x);
}

float QVMath::EaseOutCirc(float x) {
    return std::sqrt(1 - Power<2>(x - 1));
}

float QVMath::EaseInOutCirc(float x) {
    const float x2 = 2 * x;
    return x2 < 1 ? -0.5f * (std::sqrt(1 - x2 * x2) - 1) : 0.5f * (std::sqrt(1 - Power<2>(x2 - 2)) + 1);
}

// The mirror of `EaseOutElastic`: the swing grows toward the end, where the sine reaches 1.
float QVMath::EaseInElastic(float x) {
    const float y = x - 1;
    return std::exp2(10 * y) * std::sin((y - ELASTIC_SHIFT) * -TWO_PI / ELASTIC_PERIOD);
}

float QVMath::EaseOutElastic(float x) {
    return std::exp2(-10 * x) * std::sin((x - ELASTIC_SHIFT) * TWO_PI / ELASTIC_PERIOD) + 1;
}

// Dips to about -0.1 near x = 0.42 before it rises, so the value first moves away from its target.
float QVMath::EaseInBack(float x) {
    return x * x * (BACK_SLOPE * x - BACK_OVERSHOOT);
}

float QVMath::EaseOutBack(float x) {
    const float y = x - 1;
    return y * y * (BACK_SLOPE * y + BACK_OVERSHOOT) + 1;
}

// The larger overshoot makes up for the halving: the dip is again about a tenth. Both halves give
// 0.5 in the middle.
float QVMath::EaseInOutBack(float x) {
    const float x2 = 2 * x;
    if (x2 < 1) {
        return 0.5f * x2 * x2 * (IN_OUT_BACK_SLOPE * x2 - IN_OUT_BACK_OVERSHOOT);
    }
    const float y = x2 - 2;
    return 0.5f * y * y * (IN_OUT_BACK_SLOPE * y + IN_OUT_BACK_OVERSHOOT) + 1;
}

// Four pieces of the same parabola, each shifted so that it meets its neighbours at 1, the point
// of impact. Between impacts the value falls back to 0.75, 0.9375 and 0.984375, so the rebounds
// get smaller.
float QVMath::EaseOutBounce(float x) {
    const auto arc = [x](float apex, float apexValue) { return 7.5625f * (x - apex) * (x - apex) + apexValue; };
    if (x < 0.36363637f) {
        return arc(0, 0);
    }
    if (x < 0.72727275f) {
        return arc(0.54545456f, 0.75f);
    }
    if (x < 0.90909094f) {
        return arc(0.8181818f, 0.9375f);
    }
    return arc(0.95454544f, 0.984375f);
}

} // namespace gulpo
