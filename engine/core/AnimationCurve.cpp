/*
 * Builds and samples cubic curves in Hermite form. Evaluate is level outside the keys; between
 * them it blends the values and tangents of the two keys round the time. It finds that pair by
 * binary search, so the keys must stand in order of time.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float duration = endTime - startTime;
    const float slope = duration == 0 ? 0 : (endValue - startValue) / duration;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return {{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}}};
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Negated so that a NaN time also ends here and never reaches the search.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;

    // The checks above leave a time after the first key and before the last, so both neighbours
    // exist.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& end = *next;
    const Keyframe& start = *(next - 1);
    const float duration = end.time - start.time;
    if (!(duration > 0))
        return end.value;
    // An infinite tangent on either side holds the value until the next key.
    if (!std::isfinite(start.outTangent) || !std::isfinite(end.inTangent))
        return start.value;

    // Tangents are slopes per unit of time, hence their scaling by duration below. At s = 0.5 the
    // four weights are 0.5, 0.125, 0.5 and -0.125.
    const float s = (time - start.time) / duration;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * start.value + h10 * start.outTangent * duration + h01 * end.value + h11 * end.inTangent * duration;
}

} // namespace Engine
