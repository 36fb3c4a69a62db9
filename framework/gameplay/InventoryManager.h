#pragma once

#include "framework/core/Vocabulary.h"

namespace Ovix
{

/// The definitions of items, their categories and recipes.
class InventoryManager final : public Asset
{
public:
    static void Describe(TypeBuilder<InventoryManager>& type);
};

} // namespace Ovix
