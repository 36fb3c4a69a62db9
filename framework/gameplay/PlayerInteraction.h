#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Finds the hotspot under the pointer and walks the player to it to interact.
class PlayerInteraction final : public Component
{
public:
    static void Describe(TypeBuilder<PlayerInteraction>& type);
};

} // namespace Ovix
