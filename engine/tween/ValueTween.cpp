/*
 * Interpolates one value between a start and an end and hands the result to a setter. Initialise
 * settles both ends as absolute values, after which Render and DurationForSpeed work from them
 * alone. The From calls must come before that, and do nothing once the tween is initialised.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>

namespace Engine
{

namespace
{

float Distance(float a, float b)
{
    return std::abs(b - a);
}

template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b)
{
    return glm::length(b - a);
}

float Distance(Color a, Color b)
{
    // Alpha counts as a fourth dimension, so a speed-based fade of a colour still has a length.
    return Distance(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a));
}

/// The end angle nearest the start that points the same way.
float NearestAngle(float start, float end)
{
    return start + Math::DeltaAngle(start, end);
}

template <class T>
T NearestAngles(T start, T end)
{
    // Float and vector values are turned per axis; a colour has no angles and keeps its end.
    if constexpr (std::is_same_v<T, float>)
        return NearestAngle(start, end);
    else if constexpr (std::is_same_v<T, Color>)
        return end;
    else
    {
        for (glm::length_t axis = 0; axis < T::length(); ++axis)
            end[axis] = NearestAngle(start[axis], end[axis]);
        return end;
    }
}

} // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T endValue, float duration)
    : Tween(duration), getter(std::move(getter)), setter(std::move(setter)), endValue(endValue)
{}

template <class T>
ValueTween<T>& ValueTween<T>::From(bool fromRelative)
{
    if (IsInitialised())
        return *this;
    // With a current value of 10 and an end value of 5, the relative form runs from 15 to 10, the
    // other from 5 to 10.
    const T current = getter ? getter() : T{};
    startValue = fromRelative ? current + endValue : endValue;
    endValue = current;
    // The end is now an absolute value, so Initialise must not add the start to it again.
    relative = false;
    fromSet = true;
    if (setter)
        setter(startValue);
    return *this;
}

template <class T>
ValueTween<T>& ValueTween<T>::From(T from)
{
    if (IsInitialised())
        return *this;
    startValue = from;
    fromSet = true;
    if (setter)
        setter(startValue);
    return *this;
}

template <class T>
ValueTween<T>& ValueTween<T>::SetAngles()
{
    angles = true;
    return *this;
}

template <class T>
bool ValueTween<T>::Initialise()
{
    if (!getter || !setter)
        return false;
    if (!fromSet)
        startValue = getter();
    // Relative wins over angles, so a relative turn of 720 degrees makes two full rounds.
    if (relative)
        endValue = startValue + endValue;
    else if (angles)
        endValue = NearestAngles(startValue, endValue);
    return true;
}

template <class T>
void ValueTween<T>::Render(float fraction, int loop)
{
    const T change = endValue - startValue;
    T value = startValue + change * fraction;
    // From 0 to 10, halfway through loop 2, this gives 5 + 10 * 2 = 25.
    if (GetLoopType() == LoopType::Incremental && loop > 0)
        value = value + change * static_cast<float>(loop);
    setter(value);
}

template <class T>
float ValueTween<T>::DurationForSpeed(float speed) const
{
    // A distance of 200 at speed 50 takes 4 seconds; a speed of zero or less gives 0 and avoids
    // the division.
    return speed > 0 ? Distance(startValue, endValue) / speed : 0;
}

template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Vector4>;
template class ValueTween<Color>;

} // namespace Engine
