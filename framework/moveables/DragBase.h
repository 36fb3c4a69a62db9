#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The base of the objects that the player drags.
class DragBase : public Component
{
public:
    // Called by the state handler: the movement of a frame, the fixed-rate step and the grab icon in the GUI pass.
    virtual void UpdateMovement() {}
    virtual void _FixedUpdate() {}
    virtual void DrawGrabIcon() {}

    static void Describe(TypeBuilder<DragBase>& type);
};

} // namespace Ovix
