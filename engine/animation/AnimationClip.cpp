#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine
{

void AnimationClip::Curve::Describe(TypeBuilder<Curve>& type)
{
    type.Field("path", &Curve::path)
        .Field("component", &Curve::component)
        .Field("field", &Curve::field)
        .Field("keys", &Curve::keys);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("curves", &AnimationClip::curves);
}
ENGINE_REGISTER(AnimationClip);

float AnimationClip::Length() const
{
    if (length > 0)
        return length;
    float last = 0;
    for (const Curve& curve : curves)
        last = std::max(last, curve.keys.EndTime());
    return last;
}

} // namespace Engine
