#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// Shows what lies under its object only inside its rectangle, drawn in by the padding, and lets the pointer hit it
/// only there. It needs no graphic of its own.
class RectMask2D : public Component
{
public:
    /// Left, bottom, right and top, in canvas units; positive draws the edges in.
    Vector4 padding{0, 0, 0, 0};

    static void Describe(TypeBuilder<RectMask2D>& type);
};

} // namespace Engine
