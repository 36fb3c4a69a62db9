/*
 * Moves a displayed value towards a target over several frames. Update keeps the start, target and
 * progress between calls, and the small subclasses supply the interpolation for their value type.
 * End stops a running chase by answering the target given.
 */
#include "framework/core/LerpUtils.h"

#include <algorithm>

namespace Ovix
{

namespace
{

bool Same(float a, float b)
{
    return Math::Approximately(a, b);
}

bool Same(Vector2 a, Vector2 b)
{
    // Compares squared lengths, so the limit is a distance of 0.00001.
    return Math::SqrMagnitude(a - b) < 1e-10f;
}

bool Same(Vector3 a, Vector3 b)
{
    return Math::SqrMagnitude(a - b) < 1e-10f;
}

bool Same(Quaternion a, Quaternion b)
{
    return glm::dot(a, b) > 0.9999990f;
}

} // namespace

template <class Value>
Value LerpUtils::Chase<Value>::Update(Value current, Value newTarget, float newMoveSpeed)
{
    if (Same(newTarget, current))
    {
        if (!isRunning)
            return current;
        isRunning = false;
        return newTarget;
    }

    // A changed target or speed restarts the progress from the value shown now, which avoids a
    // jump.
    const bool continuing = isRunning && Same(newTarget, targetValue) && Math::Approximately(newMoveSpeed, moveSpeed);
    if (!continuing)
    {
        percentageComplete = 0;
        moveSpeed = newMoveSpeed;
        startValue = current;
        targetValue = newTarget;
        isRunning = true;
    }

    // At speed 4, a frame of 0.1 seconds adds 0.2.
    percentageComplete = std::min(percentageComplete + Time::DeltaTime() * moveSpeed * 0.5f, 1.0f);
    if (percentageComplete >= 1)
    {
        isRunning = false;
        return targetValue;
    }

    const float p = percentageComplete;
    // Easing out runs ahead early: halfway through, t is 0.75.
    const float t = linearMotion ? p : 1 - (p - 1) * (p - 1);
    return Interpolate(startValue, targetValue, t);
}

template <class Value>
Value LerpUtils::Chase<Value>::End(Value current, Value target)
{
    if (!isRunning)
        return current;
    isRunning = false;
    return target;
}

float LerpUtils::FloatLerp::Interpolate(float from, float to, float t) const
{
    return Math::Lerp(from, to, t);
}

Vector2 LerpUtils::Vector2Lerp::Interpolate(Vector2 from, Vector2 to, float t) const
{
    return Math::Lerp(from, to, t);
}

Vector3 LerpUtils::Vector3Lerp::Interpolate(Vector3 from, Vector3 to, float t) const
{
    return Math::Lerp(from, to, t);
}

Quaternion LerpUtils::QuaternionLerp::Interpolate(Quaternion from, Quaternion to, float t) const
{
    return useSlerp ? Math::Slerp(from, to, t) : Math::Lerp(from, to, t);
}

// The template bodies live in this source file, so the value types used elsewhere must be
// instantiated here.
template class LerpUtils::Chase<float>;
template class LerpUtils::Chase<Vector2>;
template class LerpUtils::Chase<Vector3>;
template class LerpUtils::Chase<Quaternion>;

} // namespace Ovix
