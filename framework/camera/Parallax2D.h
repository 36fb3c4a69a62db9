#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// A background layer that moves against the camera for depth.
class Parallax2D : public Component
{
public:
    /// Moves the layer for the camera's position, in the late pass.
    virtual void UpdateOffset() {}

    static void Describe(TypeBuilder<Parallax2D>& type);
};

} // namespace Ovix
