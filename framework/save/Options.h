#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The options of the active profile.
class Options final : public Component
{
public:
    static void Describe(TypeBuilder<Options>& type);
};

} // namespace Ovix
