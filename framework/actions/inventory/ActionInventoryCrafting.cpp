/*
 * Either empties the crafting ingredients through the runtime inventory or asks PlayerMenus to
 * create the recipe, and finishes at once in both cases.
 */
#include "framework/actions/inventory/ActionInventoryCrafting.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

ActionInventoryCrafting::ActionInventoryCrafting()
    : Action(ActionCategory::Inventory, "Crafting",
             "Clears the crafting ingredients, or makes the crafting menus show what the ingredients make.")
{}

float ActionInventoryCrafting::Run()
{
    // Goes through the menus and returns before the inventory is looked up, so the ingredients are
    // not cleared on this path.
    if (craftingMethod == ActionCraftingMethod::CreateRecipe)
    {
        PlayerMenus::CreateRecipe();
        return 0;
    }
    // Clearing needs the runtime inventory; without one the action does nothing and the list goes
    // on.
    if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
        inventory->RemoveRecipes();
    return 0;
}

std::shared_ptr<ActionInventoryCrafting> ActionInventoryCrafting::CreateNew(ActionCraftingMethod craftingMethod)
{
    auto action = std::make_shared<ActionInventoryCrafting>();
    action->craftingMethod = craftingMethod;
    return action;
}

void ActionInventoryCrafting::Describe(TypeBuilder<ActionInventoryCrafting>& type)
{
    type.Base<Action>().Field("craftingMethod", &ActionInventoryCrafting::craftingMethod);
}
ENGINE_REGISTER(ActionInventoryCrafting);

} // namespace Ovix
