#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine
{

/// How the view goes from one virtual camera to the next: at once, or through a blend of a given length.
struct BlendDefinition
{
    enum class Style
    {
        Cut = 0,
        EaseInOut = 1,
        EaseIn = 2,
        EaseOut = 3,
        Linear = 4,
    };

    Style style = Style::EaseInOut;
    /// Seconds; a blend of 0 or less is a cut.
    float time = 2;

    bool IsCut() const { return style == Style::Cut || time <= 0; }
    /// The weight of the new camera after `elapsed` of `time` seconds, 0..1.
    float Weight(float elapsed) const;

    static void Describe(TypeBuilder<BlendDefinition>& type);
};

} // namespace Engine
