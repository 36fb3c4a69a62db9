#pragma once

#include <vector>

namespace Engine
{

/// In content: [time, value] or [time, value, inTangent, outTangent]. An infinite tangent makes a step.
struct Keyframe
{
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic curve through keys in order of time, level outside them and 0 without any. In content: the list of keys.
struct AnimationCurve
{
    std::vector<Keyframe> keys;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const AnimationCurve&) const = default;
};

} // namespace Engine
