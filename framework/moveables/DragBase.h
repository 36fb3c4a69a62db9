#pragma once

#include "framework/moveables/Moveable.h"

namespace Ovix
{

/// The base of the objects that the player drags.
class DragBase : public Moveable
{
public:
    // Called by the state handler: the movement of a frame, the fixed-rate step and the grab icon in the GUI pass.
    virtual void UpdateMovement() {}
    virtual void _FixedUpdate() {}
    virtual void DrawGrabIcon() {}

    static void Describe(TypeBuilder<DragBase>& type);
};

} // namespace Ovix
