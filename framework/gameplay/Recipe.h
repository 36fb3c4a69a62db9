#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class InvItem;

/// One thing that a recipe needs in the crafting area.
class Ingredient
{
public:
    int itemID = 0;
    int amount = 1;
    /// Counted from 1.
    int slotNumber = 1;

    int ItemID() const { return itemID; }
    /// The inventory manager's item of that ID, or null.
    std::shared_ptr<InvItem> GetInvItem() const;
    /// The slot of the crafting collection, counted from 0.
    int CraftingIndex() const { return slotNumber - 1; }
    /// `amount` for an item that stacks; 1 otherwise.
    int Amount() const;

    static void Describe(TypeBuilder<Ingredient>& type);
};

/// A crafting recipe of the inventory manager: the ingredients that the crafting area must hold, and what they make.
class Recipe
{
public:
    std::string label;
    int id = 0;
    std::vector<Ingredient> ingredients;
    int resultID = 0;
    bool useSpecificSlots = false;

    static void Describe(TypeBuilder<Recipe>& type);
};

} // namespace Ovix
