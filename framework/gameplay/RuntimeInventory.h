#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The player's items while the game runs.
class RuntimeInventory final : public Component
{
public:
    static void Describe(TypeBuilder<RuntimeInventory>& type);
};

} // namespace Ovix
