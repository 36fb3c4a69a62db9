/*
 * Drives the crafting and drag elements directly, calling their click and drag methods instead of
 * sending pointer input. The crafting tests put items into the hand through the runtime inventory,
 * click them into the "In" element and read what "Out" then offers, while OnCraftingSucceed
 * records the results made. The drag test moves one element of the "Map" menu by means of another
 * and compares positions before and after. The fixture must have started the game before it looks
 * up menus and inventory, since those lookups feed the members that the tests use.
 */
#include "engine/assets/Assets.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actions/inventory/ActionInventoryCrafting.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Recipe.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuCrafting.h"
#include "framework/interface/menus/MenuDrag.h"
#include "tests/support/GameTest.h"

using namespace Ovix;
using testing::ElementsAre;

namespace
{

/// A "Bench" menu with two ingredient slots and an output that waits to be asked, over a recipe that makes a lamp
/// of oil and a wick; and a "Map" menu whose handle drags its "Pin" element.
class CraftingAndDrag : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        PatchManager("InventoryManager", R"({"items": [{"label": "Oil", "id": 1}, {"label": "Wick", "id": 2},
            {"label": "Lamp", "id": 3}, {"label": "Stone", "id": 4}],
            "recipes": [{"label": "Lamp", "id": 0, "resultID": 3,
                         "ingredients": [{"itemID": 1}, {"itemID": 2}]}]})");
        PatchManager("SettingsManager", R"({"movementMethod": "None"})");
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
            {"type": "Menu", "id": 0, "title": "Bench", "appearType": "Manual", "elements": [
                {"type": "MenuCrafting", "ID": 0, "title": "In", "maxSlots": 2},
                {"type": "MenuCrafting", "ID": 1, "title": "Out", "craftingType": "Output", "autoCreate": false}]},
            {"type": "Menu", "id": 1, "title": "Map", "appearType": "Manual", "sizeType": "Manual", "elements": [
                {"type": "MenuDrag", "ID": 0, "title": "Handle", "dragType": "SingleElement", "elementName": "Pin"},
                {"type": "MenuDrag", "ID": 1, "title": "Pin"}]}]})");
        Start();
        RunFrames(2);
        // Reads off the start-up warnings and drops them, because the drag test compares the
        // warning list with exactly one entry.
        Warnings();
        inventory = VaraZirizev::GetRuntimeInventory();
        bench = PlayerMenus::GetMenuWithName("Bench");
        in = std::static_pointer_cast<MenuCrafting>(PlayerMenus::GetElementWithName("Bench", "In"));
        out = std::static_pointer_cast<MenuCrafting>(PlayerMenus::GetElementWithName("Bench", "Out"));
        // Both menus have a Manual appearType, so the bench is turned on by hand. "Map" is not
        // turned on here, and the drag test works on it as it is.
        bench->TurnOn(false);
        RunFrames(1);
    }

    /// Picks up an item from the inventory and drops it on an ingredient slot.
    void PutIn(int itemID, int slot)
    {
        inventory->Add(itemID, 1);
        inventory->SelectItemByID(itemID, SelectItemMode::Use);
        // The same click works both ways: with an item selected it fills the slot, and with
        // nothing selected it takes the slot's item into the hand. The helper therefore has to
        // select the item first.
        EXPECT_TRUE(in->ProcessClick(bench, slot, MouseState::SingleClick));
    }

    // Looked up again for each test in SetUp, after the game has started.
    Engine::Ref<RuntimeInventory> inventory;
    std::shared_ptr<Menu> bench;
    std::shared_ptr<MenuCrafting> in;
    std::shared_ptr<MenuCrafting> out;
};

TEST_F(CraftingAndDrag, AnAskedForOutputStaysUntilTheIngredientsChangeAndCraftsWhenTaken)
{
    std::vector<int> made;
    const Engine::Subscription crafted = EventManager::OnCraftingSucceed.Subscribe(
        [&](std::shared_ptr<Recipe> recipe) { made.push_back(recipe->resultID); });
    PutIn(1, 0);
    PutIn(2, 1);
    EXPECT_FALSE(inventory->SelectedInstance()) << "a dropped ingredient is put down";
    EXPECT_FALSE(out->GetItem(0)) << "without autoCreate the output waits to be asked for";

    PlayerMenus::CreateRecipe();
    ASSERT_TRUE(out->GetItem(0));
    EXPECT_EQ(out->GetItem(0)->id, 3);
    // The success event has already been raised here, before anyone clicks the output: it marks
    // the making of the lamp, not the taking of it.
    EXPECT_THAT(made, ElementsAre(3));

    // Taking the wick back out leaves a bench that makes nothing: the shown lamp goes.
    EXPECT_TRUE(in->ProcessClick(bench, 1, MouseState::SingleClick));
    // The wick counts as carried again, and it is also the selected item, which the click further
    // down relies on.
    EXPECT_TRUE(inventory->IsCarryingItem(2));
    ASSERT_TRUE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->SelectedInstance()->ItemID(), 2) << "taken back into the hand";
    EXPECT_FALSE(out->GetItem(0));
    EXPECT_FALSE(out->ProcessClick(bench, 0, MouseState::SingleClick)) << "nothing to take";

    // The wick is still in the hand from the earlier click, so this puts it back without PutIn,
    // which would add a second wick to the inventory.
    EXPECT_TRUE(in->ProcessClick(bench, 1, MouseState::SingleClick));
    PlayerMenus::CreateRecipe();
    // Taking the output is what spends the ingredients: the lamp moves to the inventory, oil is no
    // longer carried, and the crafting collection ends up empty.
    EXPECT_TRUE(out->ProcessClick(bench, 0, MouseState::SingleClick));
    EXPECT_TRUE(inventory->IsCarryingItem(3));
    EXPECT_FALSE(inventory->IsCarryingItem(1)) << "the ingredients are used up";
    EXPECT_EQ(inventory->CraftingInvCollection()->GetCount(false), 0);
}

TEST_F(CraftingAndDrag, ARecipeWhoseListAsksForTheOutputAgainDoesNotAskForEver)
{
    // The recipe's own list asks the menus to work out the output, from inside the working out.
    const auto onCreate = Engine::Assets::Create<ActionListAsset>();
    onCreate->SetName("AskAgain");
    auto ask = std::make_shared<ActionInventoryCrafting>();
    ask->craftingMethod = ActionInventoryCrafting::ActionCraftingMethod::CreateRecipe;
    onCreate->actions = {ask};
    // The list is attached before any ingredient goes in, because with autoCreate on, dropping the
    // last one is enough to work out the output.
    VaraZirizev::GetInventoryManager()->recipes.front()->actionListOnCreate = Engine::Ref<ActionListAsset>(onCreate);
    out->autoCreate = true;
    std::vector<int> made;
    const Engine::Subscription crafted = EventManager::OnCraftingSucceed.Subscribe(
        [&](std::shared_ptr<Recipe> recipe) { made.push_back(recipe->resultID); });

    // Oil alone matches no recipe; the wick completes the only one and sets off the chain of
    // output, list and renewed request.
    PutIn(1, 0);
    PutIn(2, 1);
    RunFrames(2);
    ASSERT_TRUE(out->GetItem(0));
    EXPECT_EQ(out->GetItem(0)->id, 3);
    // Only asks that something was made, without fixing how often the event is raised. The main
    // point is that the test gets this far: a request that kept nesting would never return.
    EXPECT_FALSE(made.empty());
}

TEST_F(CraftingAndDrag, AHandleWillNotDragAnAlignedElement)
{
    const std::shared_ptr<Menu> map = PlayerMenus::GetMenuWithName("Map");
    const auto handle = std::static_pointer_cast<MenuDrag>(PlayerMenus::GetElementWithName("Map", "Handle"));
    // Pin still has the position type it was loaded with, so the drag is refused with a warning
    // that names the element in the way.
    handle->StartDrag(map);
    EXPECT_THAT(Warnings(), ElementsAre("Cannot drag Pin as its Position is set to Aligned"));
    EXPECT_FALSE(handle->DoDrag({10, 0})) << "nothing to drag ends the drag";

    const std::shared_ptr<MenuElement> pin = PlayerMenus::GetElementWithName("Map", "Pin");
    pin->positionType = Ovix_PositionType2::AbsolutePixels;
    pin->sizeType = Ovix_SizeType::AbsolutePixels;
    pin->slotSize = {10, 10};
    // Works out the pin's size from the new 10 by 10 slot before a drag measures it against the
    // boundary.
    pin->RecalculateSize(map->menuSource);
    handle->dragRect = Rect{0, 0, 200, 200};
    handle->StartDrag(map);
    // Despite its name, GetDragStart gives the element's present position, so reading it before
    // and after DoDrag shows how far the pin moved.
    const Vector2 start = pin->GetDragStart();
    EXPECT_TRUE(handle->DoDrag({30, 20}));
    EXPECT_EQ(pin->GetDragStart(), start + Vector2(30, 20));
    // A drag that hits the edge still counts as going on and returns true. The rectangle is 200
    // wide and the pin 10, so its left edge stops at 200 - 10 = 190.
    EXPECT_TRUE(handle->DoDrag({500, 0}));
    EXPECT_FLOAT_EQ(pin->GetDragStart().x, 190) << "kept inside the boundary";
}

} // namespace
