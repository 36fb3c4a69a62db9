#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The documents that the player has collected.
class RuntimeDocuments final : public Component
{
public:
    static void Describe(TypeBuilder<RuntimeDocuments>& type);
};

} // namespace Ovix
