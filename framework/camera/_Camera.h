#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The base of the game cameras that the main camera can follow. The state handler drives it.
class _Camera : public Component
{
public:
    /// One frame's step, called by the state handler.
    virtual void _Update() {}
    /// Takes the current player as its target again.
    virtual void ResetTarget() {}

    static void Describe(TypeBuilder<_Camera>& type);
};

} // namespace Ovix
