/*
 * Turns the seconds elapsed in a camera blend into the new camera's weight.
 */
#include "engine/virtualcamera/BlendDefinition.h"

#include "engine/core/Math.h"

namespace Engine
{

float BlendDefinition::Weight(float elapsed) const
{
    // Returning here also keeps a time of 0 out of the division below.
    if (IsCut())
        return 1;
    const float t = Math::Clamp01(elapsed / time);
    switch (style)
    {
    // At a quarter of the time this gives 0.15625.
    case Style::EaseInOut: return t * t * (3 - 2 * t);
    case Style::EaseIn: return t * t;
    case Style::EaseOut: return 1 - (1 - t) * (1 - t);
    case Style::Linear:
    case Style::Cut: break;
    }
    return t;
}

void BlendDefinition::Describe(TypeBuilder<BlendDefinition>& type)
{
    type.Field("style", &BlendDefinition::style).Field("time", &BlendDefinition::time);
}

} // namespace Engine
