#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Moves the active player from the input, by the settings' movement method.
class PlayerMovement final : public Component
{
public:
    static void Describe(TypeBuilder<PlayerMovement>& type);
};

} // namespace Ovix
