#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ActionListAsset;
class InvCollection;
class InvItem;

/// What taking a crafted item out of the output does.
enum class OnCreateRecipe
{
    JustMoveToInventory = 0,
    SelectItem = 1,
    RunActionList = 2,
};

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
    OnCreateRecipe onCreateRecipe = OnCreateRecipe::JustMoveToInventory;
    /// Run after crafting, with RunActionList.
    Ref<ActionListAsset> invActionList;
    /// Run when the recipe is shown as the output.
    Ref<ActionListAsset> actionListOnCreate;

    Recipe() = default;
    /// Under the lowest ID that `idArray` leaves free, labelled "Recipe " and that ID plus one.
    explicit Recipe(const std::vector<int>& idArray);

    /// The collection holds exactly what the recipe needs, each ingredient in its slot when slots are specific.
    bool CanBeCrafted(const InvCollection& collection) const;
    /// Without ingredients, or when some stack's item is not an ingredient.
    bool HasInvalidItems(const InvCollection& collection) const;
    /// The first ingredient for that slot of the crafting area, counted from 0; null when none is.
    const Ingredient* GetIngredientForIndex(int index) const;
    bool RequiresItem(const std::shared_ptr<InvItem>& item) const;

    static void Describe(TypeBuilder<Recipe>& type);

private:
    bool MatchesSpecificSlots(const InvCollection& collection) const;
};

} // namespace Ovix
