#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// Keeps the state of each scene that the player has left.
class LevelStorage final : public Component
{
public:
    static void Describe(TypeBuilder<LevelStorage>& type);
};

} // namespace Ovix
