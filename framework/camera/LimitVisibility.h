#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Shows or hides an object according to the active camera.
class LimitVisibility : public Component
{
public:
    /// Hides the object once and then leaves it alone, whichever camera is active.
    bool isLockedOff = false;

    /// One frame's step, called by the state handler.
    virtual void _Update() {}

    static void Describe(TypeBuilder<LimitVisibility>& type);
};

} // namespace Ovix
