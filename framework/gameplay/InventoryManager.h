#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ActionListAsset;
class InvItem;

/// The definitions of items, their categories and recipes.
class InventoryManager final : public Asset
{
public:
    /// Every item the player may carry.
    std::vector<std::shared_ptr<InvItem>> items;
    /// Run when an item is used on a hotspot without a button for it, or given to one.
    Ref<ActionListAsset> unhandledHotspot;
    bool passUnhandledHotspotAsParameter = false;
    Ref<ActionListAsset> unhandledGive;

    /// The first item with that ID, or none.
    std::shared_ptr<InvItem> GetItem(int ID) const;
    /// The label of the last item with that ID; "" when none has it.
    std::string GetLabel(int ID) const;

    static void Describe(TypeBuilder<InventoryManager>& type);
};

} // namespace Ovix
