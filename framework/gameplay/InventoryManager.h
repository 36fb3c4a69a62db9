#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class InvItem;

/// The definitions of items, their categories and recipes.
class InventoryManager final : public Asset
{
public:
    /// Every item the player may carry.
    std::vector<std::shared_ptr<InvItem>> items;

    /// The first item with that ID, or none.
    std::shared_ptr<InvItem> GetItem(int ID) const;
    /// The label of the last item with that ID; "" when none has it.
    std::string GetLabel(int ID) const;

    static void Describe(TypeBuilder<InventoryManager>& type);
};

} // namespace Ovix
