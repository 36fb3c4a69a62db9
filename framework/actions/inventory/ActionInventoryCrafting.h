#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Empties the crafting ingredients, or has the crafting menus work out what they make.
class ActionInventoryCrafting : public Action
{
public:
    enum class ActionCraftingMethod
    {
        ClearRecipe = 0,
        CreateRecipe = 1,
    };

    ActionCraftingMethod craftingMethod = ActionCraftingMethod::ClearRecipe;

    ActionInventoryCrafting();

    float Run() override;

    static std::shared_ptr<ActionInventoryCrafting> CreateNew(ActionCraftingMethod craftingMethod);

    static void Describe(TypeBuilder<ActionInventoryCrafting>& type);
};

} // namespace Ovix
