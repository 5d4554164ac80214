#pragma once

#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace gulpo {

enum class EaseMethods {
    easeMethodFixed,
    easeMethodLinear,
    easeMethodInQuad,
    easeMethodOutQuad,
    easeMethodInOutQuad,
    easeMethodInCubic,
    easeMethodOutCubic,
    easeMethodInOutCubic,
    easeMethodInQuart,
    easeMethodOutQuart,
    easeMethodInOutQuart,
    easeMethodInQuint,
    easeMethodOutQuint,
    easeMethodInOutQuint,
    easeMethodInSine,
    easeMethodOutSine,
    easeMethodInOutSine,
    easeMethodInExpo,
    easeMethodOutExpo,
    easeMethodInOutExpo,
    easeMethodInCirc,
    easeMethodOutCirc,
    easeMethodInOutCirc,
    easeMethodInElastic,
    easeMethodOutElastic,
    easeMethodInBack,
    easeMethodOutBack,
    easeMethodInOutBack,
    easeMethodOutBounce,
};

/// The curves that everything in the game moves by, and the geometry of its hit tests.
class QVMath {
public:
    static constexpr float HALF_PI = 1.5707964f;
    static constexpr float PI = 3.1415927f;
    static constexpr float TWO_PI = 6.2831855f;

    QVMath() = delete;

    /// Only the last of these clamps `t`.
    static constexpr float Lerp(float a, float b, float t) { return (b - a) * t + a; }
    static float Lerp_ease(float a, float b, float t, EaseMethods method);
    static float Lerp_clamp_ease(float a, float b, float t, EaseMethods method);

    /// One step of `speed` toward `destValue`, without passing it.
    static float Merge(float currentValue, float destValue, float speed);

    /// Easing curves over 0..1. The exponential and elastic ones miss an end by about a thousandth.
    static float EaseFixed(float x);
    static float EaseInQuad(float x);
    static float EaseOutQuad(float x);
    static float EaseInOutQuad(float x);
    static float EaseInCubic(float x);
    static float EaseOutCubic(float x);
    static float EaseInOutCubic(float x);
    static float EaseInQuart(float x);
    static float EaseOutQuart(float x);
    static float EaseInOutQuart(float x);
    static float EaseInQuint(float x);
    static float EaseOutQuint(float x);
    static float EaseInOutQuint(float x);
    static float EaseInSine(float x);
    static float EaseOutSine(float x);
    static float EaseInOutSine(float x);
    static float EaseInExpo(float x);
    static float EaseOutExpo(float x);
    static float EaseInOutExpo(float x);
    static float EaseInCirc(float x);
    static float EaseOutCirc(float x);
    static float EaseInOutCirc(float x);
    static float EaseInElastic(float x);
    static float EaseOutElastic(float x);
    static float EaseInBack(float x);
    static float EaseOutBack(float x);
    static float EaseInOutBack(float x);
    static float EaseOutBounce(float x);

    /// From 0 to 1, gently at both ends.
    static float S_curve(float t);

    /// From 0 up to 1 and back: a pulse or a bounce.
    static float C_curve(float t);

    /// From -1 to 1 over all numbers, through the origin.
    static float Sig_curve(float t);

    static float calcDistance(float x1, float y1, float x2, float y2);
    static float calcSquaredDistance(float x1, float y1, float x2, float y2);

    /// Shapes that merely touch do not intersect.
    static bool CirclesIntersect(float cx1, float cy1, float cr1, float cx2, float cy2, float cr2);
    static bool RectAndCircleIntersect(const engine::Rect& rect, engine::Vec2 center, float radius);
    static bool RectAndCircleIntersect(float xMin, float xMax, float yMin, float yMax, float cx, float cy,
                                       float radius);

    /// For the segment from `p1` to `p2`, touching counts.
    static bool LineAndCircleIntersect(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 pc, float radius);

    /// For segments. Two on the same line always intersect, even when they do not overlap.
    static bool LinesIntersect(engine::Vec2 line1b, engine::Vec2 line1e, engine::Vec2 line2b, engine::Vec2 line2e);
    static bool LinesIntersect(float x1b, float y1b, float x1e, float y1e, float x2b, float y2b, float x2e, float y2e);

    /// The centre of the circle through three points; the origin when they lie on a line.
    static engine::Vec2 CalcCircleCenter(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

    static constexpr float DegreesToRadians(float angle) { return angle / 180 * PI; }
    static constexpr float RadiansToDegrees(float angle) { return angle / PI * 180; }

    /// Into 0..360.
    static float NormaliseDegrees(float angle);

    /// Radians, anticlockwise from the x axis.
    static float CalcAngleFromVector(engine::Vec2 v);

    /// Colours are 0xRRGGBB.
    static constexpr engine::Color GetColorFromHex(std::uint32_t hex) { return engine::ColorFromHex(hex); }
    static engine::Color MixColors(std::uint32_t hex1, std::uint32_t hex2, float progress);

    /// Into 0..range, for inputs down to a million ranges below zero.
    static int Wrap(int input, int range);
    static float Wrap(float input, float range);

    /// A hash of `x` in (-1, 1], and its absolute value.
    static float noise(int x);
    static float noiseAbs(int x);
};

} // namespace gulpo
