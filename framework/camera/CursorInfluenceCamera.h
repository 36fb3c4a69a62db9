#pragma once

#include "framework/camera/_Camera.h"

namespace Ovix
{

/// A game camera whose view the cursor nudges towards the side of the screen it points at.
class CursorInfluenceCamera : public _Camera
{
public:
    bool followCursor = false;
    /// The largest nudge on each axis, with the cursor at the screen's edge.
    Vector2 cursorInfluence{0.3f, 0.1f};
    bool constrainCursorInfluenceX = false;
    /// Minimum and maximum of the cursor's place, -1..1 across the screen.
    Vector2 limitCursorInfluenceX{};
    bool constrainCursorInfluenceY = false;
    Vector2 limitCursorInfluenceY{};
    float followCursorSpeed = 3;
    /// The smoothed nudge.
    Vector2 actualCursorOffset{};

    Vector2 CreateRotationOffset() override;

    static void Describe(TypeBuilder<CursorInfluenceCamera>& type);
};

} // namespace Ovix
