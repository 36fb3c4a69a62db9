#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// On-screen arrows that the player taps to choose a direction.
class ArrowPrompt : public Component
{
public:
    /// Draws the arrows in the GUI pass.
    virtual void DrawArrows() {}

    static void Describe(TypeBuilder<ArrowPrompt>& type);
};

} // namespace Ovix
