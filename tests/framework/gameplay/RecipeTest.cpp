/*
 * Checks when a recipe matches a crafting area and what making it does to the slots. The fixture
 * patches item and settings data before it starts the game, since a match depends on whether an
 * item stacks. Small builders turn number pairs into areas and recipes for a table of cases. One
 * test follows the whole path through the running inventory: match, take the ingredients, hand
 * over the result.
 */
#include "framework/gameplay/Recipe.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;

namespace
{

/// Coins stack; keys and ropes do not.
class RecipeTest : public GameTest
{
protected:
    RecipeTest()
    {
        PatchManager("InventoryManager", R"({"items": [{"label": "Key", "id": 4},
            {"label": "Coin", "id": 5, "canCarryMultiple": true, "maxCount": 10}, {"label": "Rope", "id": 3}]})");
        PatchManager("SettingsManager", R"({"canReorderItems": true})");
        Start();
        Warnings();
    }

    /// A crafting area of these slots: an item ID and count each, or {-1, 0} for an empty slot.
    static InvCollection Area(std::initializer_list<std::pair<int, int>> slots)
    {
        InvCollection::Instances instances;
        // A null entry holds the place of an empty slot, so {-1, 0} followed by {4, 1} puts the
        // key in the second slot rather than the first.
        for (const auto& [itemID, count] : slots)
            instances.push_back(itemID < 0 ? nullptr : std::make_shared<InvInstance>(itemID, count));
        InvCollection area;
        area.SetInvInstances(instances);
        return area;
    }

    static Recipe Needing(std::initializer_list<Ingredient> ingredients, bool specificSlots = false)
    {
        Recipe recipe;
        recipe.ingredients = ingredients;
        recipe.useSpecificSlots = specificSlots;
        return recipe;
    }
};

// Slot numbers count from 1, while the position in an area's list counts from 0: slot 2 is the
// entry at index 1.
Ingredient Of(int itemID, int amount = 1, int slotNumber = 1)
{
    Ingredient ingredient;
    ingredient.itemID = itemID;
    ingredient.amount = amount;
    ingredient.slotNumber = slotNumber;
    return ingredient;
}

TEST_F(RecipeTest, ACraftingAreaMakesARecipeWhenItHoldsExactlyItsIngredients)
{
    struct Case
    {
        const char* what;
        Recipe recipe;
        InvCollection area;
        bool crafted;
    };
    // Amounts are summed over slots, so 2 + 1 coins meet a need of 3. A key asked for five times
    // is met by one, as it cannot stack. A slot past the end of the area counts as unmet.
    const Case cases[] = {
        {"no ingredients", Needing({}), Area({{5, 3}}), false},
        {"stacks add up", Needing({Of(5, 3)}), Area({{5, 2}, {5, 1}}), true},
        {"too few", Needing({Of(5, 3)}), Area({{5, 2}}), false},
        {"something else beside them", Needing({Of(5, 3)}), Area({{5, 3}, {4, 1}}), false},
        {"an item that does not stack needs one", Needing({Of(4, 5)}), Area({{4, 1}}), true},
        {"two ingredients", Needing({Of(4), Of(5, 2)}), Area({{5, 2}, {4, 1}}), true},
        {"in its slot after a gap", Needing({Of(4, 1, 2)}, true), Area({{-1, 0}, {4, 1}}), true},
        {"in another slot", Needing({Of(4, 1, 2)}, true), Area({{4, 1}}), false},
        {"slots in another order", Needing({Of(5, 2, 2), Of(4, 1, 1)}, true), Area({{4, 1}, {5, 2}}), true},
        {"a slot beyond the list", Needing({Of(4, 1, 1), Of(3, 1, 3)}, true), Area({{4, 1}}), false},
        {"an empty area", Needing({Of(4)}, true), Area({}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.recipe.CanBeCrafted(c.area), c.crafted) << c.what;
}

TEST_F(RecipeTest, IngredientsAreTakenFromTheSlotsTheyWereMatchedIn)
{
    const Engine::Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    const std::shared_ptr<InvCollection> crafting = inventory->CraftingInvCollection();
    crafting->SetInvInstances({nullptr, std::make_shared<InvInstance>(4, 1), std::make_shared<InvInstance>(5, 6)});
    // The ingredients are listed in the reverse order of their slots, so taking them by list order
    // would go wrong. Of the 6 coins in slot 3, 4 are used and 2 stay; the single key in slot 2 is
    // used up.
    Recipe recipe = Needing({Of(5, 4, 3), Of(4, 1, 2)}, true);
    recipe.resultID = 3;
    ASSERT_TRUE(recipe.CanBeCrafted(*crafting));

    inventory->PerformCrafting(recipe, false);
    EXPECT_EQ(crafting->GetCount(5), 2);
    EXPECT_EQ(crafting->GetCount(4), 0);
    EXPECT_TRUE(inventory->IsCarryingItem(3));
}

TEST(Recipes, ANewRecipeTakesTheLowestFreeIDAndIsNamedAfterIt)
{
    // With 0, 1 and 3 taken, the lowest gap is 2; the label counts from 1 and so reads 3.
    const Recipe recipe({3, 0, 1});
    EXPECT_EQ(recipe.id, 2);
    EXPECT_EQ(recipe.label, "Recipe 3");
    EXPECT_TRUE(recipe.ingredients.empty());
    EXPECT_EQ(recipe.onCreateRecipe, OnCreateRecipe::JustMoveToInventory);

    Recipe withKey;
    // Both ingredients claim slot 2, which is index 1. Index 0 is slot 1, which neither names, so
    // that lookup gives null.
    withKey.ingredients = {Of(4, 1, 2), Of(5, 1, 2)};
    EXPECT_EQ(withKey.GetIngredientForIndex(1)->ItemID(), 4) << "the first ingredient for the slot";
    EXPECT_EQ(withKey.GetIngredientForIndex(0), nullptr);
    EXPECT_FALSE(withKey.RequiresItem(nullptr));
}

} // namespace
