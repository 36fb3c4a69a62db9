#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The objectives and their states while the game runs.
class RuntimeObjectives final : public Component
{
public:
    static void Describe(TypeBuilder<RuntimeObjectives>& type);
};

} // namespace Ovix
