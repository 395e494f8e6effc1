/*
 * Maps progress through a curve chosen by kind, after clamping t once for all of them. Many curves
 * are derived rather than written out: an "out" form is the "in" form mirrored as 1 - f(1 - t), or
 * the reverse for elastic and bounce, and inOut joins two half-size copies. Exponential and
 * elastic formulas miss an end point slightly, so those ends are returned directly.
 */
#include "platform/ui/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cc {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four arcs of one parabola, each shifted to its own centre and raised to its own low point. They
// meet at height 1: at t = 1 the last arc gives 7.5625 × (0.125 / 2.75)² + 0.984375 = 1.
float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float outElastic(float t) {
    // At t = 1 the formula would give 1 + 2^-10 × sin(30°), about 1.0005, so the ends bypass it.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// In-out from an "in" curve: the first half runs it forwards, the second mirrored.
template <class F>
float inOut(F in, float t) {
    // The halves join at 0.5 because in(1) is 1. With x², t = 0.75 gives 1 - 0.25 × 0.5 = 0.875.
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float inPow(float t, int n) { return std::pow(t, float(n)); }

}  // namespace

float ease(Ease kind, float t) {
    // Beyond [0..1] some curves would take the square root of a negative number or a fractional
    // power of one.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::EaseInQuad: return t * t;
        case Ease::EaseOutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOutQuad: return inOut([](float x) { return x * x; }, t);
        case Ease::EaseInCubic: return inPow(t, 3);
        case Ease::EaseOutCubic: return 1 - inPow(1 - t, 3);
        case Ease::EaseInOutCubic: return inOut([](float x) { return inPow(x, 3); }, t);
        case Ease::EaseInQuart: return inPow(t, 4);
        case Ease::EaseOutQuart: return 1 - inPow(1 - t, 4);
        case Ease::EaseInOutQuart: return inOut([](float x) { return inPow(x, 4); }, t);
        case Ease::EaseInQuint: return inPow(t, 5);
        case Ease::EaseOutQuint: return 1 - inPow(1 - t, 5);
        case Ease::EaseInOutQuint: return inOut([](float x) { return inPow(x, 5); }, t);
        case Ease::EaseInSine: return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine: return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // 2^-10 is about 0.001, not 0, hence the exact start; EaseOutExpo has the same gap at its
        // end.
        case Ease::EaseInExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::EaseOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::EaseInOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::EaseInCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::EaseInOutCirc: return inOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
        // Dips below 0 before rising: t = 0.5 gives about -0.088.
        case Ease::EaseInBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::EaseOutBack: { const float u = t - 1; return 1 + u * u * ((kBack + 1) * u + kBack); }
        case Ease::EaseInOutBack:
            // inOut halves the dip, so k is raised to about 2.595, which doubles it; the result
            // again dips by about 10%, like EaseInBack.
            return inOut([](float x) { const float k = kBack * 1.525f; return x * x * ((k + 1) * x - k); }, t);
        case Ease::EaseInElastic: return 1 - outElastic(1 - t);
        case Ease::EaseOutElastic: return outElastic(t);
        case Ease::EaseInOutElastic: return inOut([](float x) { return 1 - outElastic(1 - x); }, t);
        case Ease::EaseInBounce: return 1 - outBounce(1 - t);
        case Ease::EaseOutBounce: return outBounce(t);
        case Ease::EaseInOutBounce: return inOut([](float x) { return 1 - outBounce(1 - x); }, t);
        case Ease::Spring: {
            // The sine's swing fades with (1 - t)^2.2 around the line t, while the last factor
            // falls from 2.2 to 1, so the curve starts at 0 and settles on 1.
            const float s = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
            return t >= 1 ? 1 : s;
        }
        case Ease::Count: break;
    }
    // Count and values outside the enum behave as Linear.
    return t;
}

}  // namespace cc
