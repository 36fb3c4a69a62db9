/*
 * Decides whether the contents of a crafting collection satisfy a recipe. CanBeCrafted first turns
 * down a recipe without ingredients or a collection that holds a foreign item, then either
 * compares slot by slot or adds up the counts per item. An ingredient stores just an item ID, so
 * its definition is looked up in the inventory manager on each call.
 */
#include "framework/gameplay/Recipe.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/core/FreeID.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"

#include <algorithm>

namespace Ovix
{

std::shared_ptr<InvItem> Ingredient::GetInvItem() const
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetItem(itemID) : nullptr;
}

// An item that does not stack, or an ID for which the manager has no item, counts as 1 whatever
// `amount` holds: an ingredient set to 5 of an unstackable item needs 1.
int Ingredient::Amount() const
{
    const auto item = GetInvItem();
    return item && item->canCarryMultiple ? amount : 1;
}

void Ingredient::Describe(TypeBuilder<Ingredient>& type)
{
    type.Field("itemID", &Ingredient::itemID)
        .Field("amount", &Ingredient::amount)
        .Field("slotNumber", &Ingredient::slotNumber);
}

// With IDs 0, 1 and 3 taken, the new recipe gets ID 2 and the label "Recipe 3".
Recipe::Recipe(const std::vector<int>& idArray) : id(LowestFreeID(idArray, 0))
{
    label = "Recipe " + std::to_string(id + 1);
}

bool Recipe::RequiresItem(const std::shared_ptr<InvItem>& item) const
{
    if (!item)
        return false;
    return std::any_of(ingredients.begin(), ingredients.end(),
                       [&](const Ingredient& ingredient) { return ingredient.ItemID() == item->id; });
}

bool Recipe::HasInvalidItems(const InvCollection& collection) const
{
    // An empty ingredient list would pass the all_of test in CanBeCrafted for any collection, so
    // it is turned down here.
    if (ingredients.empty())
        return true;
    for (const std::shared_ptr<InvInstance>& stack : collection.InvInstances())
        if (InvInstance::IsValid(stack) && !RequiresItem(stack->GetInvItem()))
            return true;
    return false;
}

const Ingredient* Recipe::GetIngredientForIndex(int index) const
{
    for (const Ingredient& ingredient : ingredients)
        if (ingredient.CraftingIndex() == index)
            return &ingredient;
    return nullptr;
}

bool Recipe::CanBeCrafted(const InvCollection& collection) const
{
    if (HasInvalidItems(collection))
        return false;
    if (useSpecificSlots)
        return MatchesSpecificSlots(collection);
    // Several stacks of one item add up.
    return std::all_of(ingredients.begin(), ingredients.end(), [&](const Ingredient& ingredient) {
        return collection.GetCount(ingredient.ItemID(), true) >= ingredient.Amount();
    });
}

bool Recipe::MatchesSpecificSlots(const InvCollection& collection) const
{
    const int slots = static_cast<int>(collection.InvInstances().size());
    // The walk must also reach slots that only an ingredient names: with 2 slots and an ingredient
    // whose slotNumber is 4, lastIndex rises from 1 to 3.
    int lastIndex = slots - 1;
    for (const Ingredient& ingredient : ingredients)
        lastIndex = std::max(lastIndex, ingredient.CraftingIndex());
    if (lastIndex < 0)
        return false;
    for (int index = 0; index <= lastIndex; ++index)
    {
        const Ingredient* ingredient = GetIngredientForIndex(index);
        const std::shared_ptr<InvInstance> stack = collection.GetInstanceAtIndex(index);
        if (!stack)
        {
            if (ingredient)
                return false;
            continue;
        }
        // A larger stack passes: an ingredient that needs 2 accepts a stack of 3 but not one of 1.
        if (!ingredient || stack->ItemID() != ingredient->ItemID() || stack->Count() < ingredient->Amount())
            return false;
    }
    return true;
}

void Recipe::Describe(TypeBuilder<Recipe>& type)
{
    type.Field("label", &Recipe::label)
        .Field("id", &Recipe::id)
        .Field("ingredients", &Recipe::ingredients)
        .Field("resultID", &Recipe::resultID)
        .Field("useSpecificSlots", &Recipe::useSpecificSlots)
        .Field("onCreateRecipe", &Recipe::onCreateRecipe)
        .Field("invActionList", &Recipe::invActionList)
        .Field("actionListOnCreate", &Recipe::actionListOnCreate);
}

} // namespace Ovix
