/*
 * Turns linear progress into eased progress, by a formula for each ease or by the caller's curve.
 * Evaluate picks the formula and settles the defaults; the bounce and elastic shapes come from
 * helpers, which the in, out and in-out forms share by mirroring. Nothing is stored between calls.
 * Progress is expected to run from 0 to 1 and is not clamped as a rule.
 */
#include "engine/tween/Ease.h"

#include "engine/core/AnimationCurve.h"

#include <cmath>
#include <numbers>

namespace Engine::Easing
{

namespace
{

constexpr float pi = std::numbers::pi_v<float>;
constexpr float defaultOvershoot = 1.70158f;
constexpr float defaultPeriod = 0.3f;

// Four arcs of one parabola, each moved sideways and up so that it meets its neighbours at 1.
// Progress 0.5 falls in the second arc: 0.5 - 1.5 / 2.75 is about -0.0455, and 7.5625 times its
// square plus 0.75 gives about 0.766.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// An amplitude below 1 cannot reach the end, so it counts as 1.
float InElastic(float t, float amplitude, float period)
{
    // The ends are returned exactly, since the formula leaves a small remainder at 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    amplitude = std::max(amplitude, 1.f);
    // Sets the phase so that the wave arrives at exactly 1 at the end. With amplitude 1 and period
    // 0.3 the shift is a quarter period, 0.075. The amplitude must be at least 1 here, or the
    // arcsine has no value.
    const float shift = period / (2 * pi) * std::asin(1 / amplitude);
    t -= 1;
    return -(amplitude * std::pow(2.f, 10 * t) * std::sin((t - shift) * 2 * pi / period));
}

float OutElastic(float t, float amplitude, float period)
{
    // The in curve turned about its middle, so the swings come after the arrival instead of before
    // the start.
    return 1 - InElastic(1 - t, amplitude, period);
}

} // namespace

// The result may leave the range 0 to 1 for the back and elastic eases, so callers must not use it
// as a bounded fraction.
float Evaluate(Ease ease, float t, float overshoot, float period, const AnimationCurve* curve)
{
    const float s = overshoot > 0 ? overshoot : defaultOvershoot;
    const float p = period > 0 ? period : defaultPeriod;
    // The one parameter serves as overshoot for the back eases and as amplitude for the elastic
    // ones. Zero or less selects the default, which differs: 1.70158 for back, 1 for elastic.
    const float amplitude = overshoot > 0 ? overshoot : 1;
    switch (ease)
    {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The in-out forms join two half-size curves at 0.5, the second mirroring the first: here 0.25
    // gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InQuart: return std::pow(t, 4.f);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - std::pow(-2 * t + 2, 4.f) / 2;
    case Ease::InQuint: return std::pow(t, 5.f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
    // Without the test the start would be 2 to the power -10, about 0.001, instead of 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1)
            return t <= 0 ? 0 : 1;
        return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    // The floor of 0 keeps the square root defined if progress runs slightly past 1.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                        : (std::sqrt(std::max(0.f, 1 - std::pow(-2 * t + 2, 2.f))) + 1) / 2;
    case Ease::InElastic: return InElastic(t, amplitude, p);
    case Ease::OutElastic: return OutElastic(t, amplitude, p);
    case Ease::InOutElastic:
        // Each half runs through its curve at double speed, so the longer period keeps the swings
        // from becoming too quick: 0.3 becomes 0.45 within a half.
        return t < 0.5f ? InElastic(2 * t, amplitude, p * 1.5f) / 2
                        : 0.5f + OutElastic(2 * t - 1, amplitude, p * 1.5f) / 2;
    // Dips below 0 before rising: at 0.5 with the default overshoot the result is about -0.088.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: return 1 + (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s);
    case Ease::InOutBack:
    {
        // Halving the curve would halve its dip, and the larger factor makes up for that: with the
        // default, the dip stays at about 0.1.
        const float s2 = s * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.f) * ((s2 + 1) * 2 * t - s2)) / 2
                        : (std::pow(2 * t - 2, 2.f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    // A missing curve or one without keys falls back to linear.
    case Ease::CustomCurve: return curve && !curve->keys.empty() ? curve->Evaluate(t) : t;
    }
    return t;
}

} // namespace Engine::Easing
