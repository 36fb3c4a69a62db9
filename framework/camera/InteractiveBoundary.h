#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// An area that the player must stand in for the hotspots that name it to count.
class InteractiveBoundary : public Component
{
public:
    static void Describe(TypeBuilder<InteractiveBoundary>& type);
};

} // namespace Ovix
