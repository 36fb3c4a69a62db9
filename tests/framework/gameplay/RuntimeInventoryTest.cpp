/*
 * Drives the player's inventory in a started game, from starting items and selection through
 * adding, replacing, saving and crafting to highlights and touch input. The fixtures write content
 * and patch the managers first, then start the game and fetch the inventory that the tests act on.
 * A second fixture sets up two switchable players, so that calls given a player ID can reach the
 * items of the one who is not active. Steps within a test build on each other, so later counts
 * depend on the earlier calls.
 */
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/HighlightType.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/InventoryEventType.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Recipe.h"
#include "framework/interface/PlayerCursor.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/save/MainData.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// Key, coins (stacking one at a time), a gem and a map that are marked for the start but not taken, a lamp, a rope
/// and pebbles (taken whole).
constexpr std::string_view items = R"({"items": [
    {"label": "Key", "id": 4, "carryOnStart": true, "count": 5},
    {"label": "Coin", "id": 5, "carryOnStart": true, "canCarryMultiple": true, "count": 5, "maxCount": 10,
     "itemStackingMode": "Stack"},
    {"label": "Gem", "id": 6, "carryOnStart": true, "canCarryMultiple": true, "count": 0},
    {"label": "Map", "id": 7, "carryOnStart": true, "carryOnStartNotDefault": true},
    {"label": "Lamp", "id": 8, "activeTex": "art/lit.svg", "tex": "art/unlit.svg"},
    {"label": "Rope", "id": 3},
    {"label": "Pebble", "id": 9, "canCarryMultiple": true, "maxCount": 10}],
  "recipes": [
    {"label": "Lantern", "id": 0, "resultID": 8, "ingredients": [{"itemID": 5, "amount": 3}]},
    {"label": "Shadow", "id": 1, "resultID": 3, "ingredients": [{"itemID": 5, "amount": 2}]}]})";

// One small picture serves for both of the lamp's textures, so the paths in its item data lead to
// real content.
constexpr std::string_view square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                                    R"(<rect width="4" height="4" fill="#fff"/></svg>)";

class RuntimeInventoryTest : public GameTest
{
protected:
    // Starting is left to each test rather than done in a constructor, so that a test can pass its
    // own settings or patch another manager beforehand. Patches come before Start, because the
    // starting items are handed out from that data.
    void StartGame(std::string_view settings = {})
    {
        WriteContent("art/lit.svg", square);
        WriteContent("art/unlit.svg", square);
        PatchManager("InventoryManager", items);
        if (!settings.empty())
            PatchManager("SettingsManager", settings);
        Start();
        Warnings();
        inventory = VaraZirizev::GetRuntimeInventory();
        // Logs the item ID of each removal. The subscription is made after Start, so the log
        // covers what the test does and nothing from the start of the game.
        changes = EventManager::OnInventoryRemove_Alt.Subscribe([this](std::shared_ptr<InvCollection>,
                                                                       std::shared_ptr<InvInstance> instance,
                                                                       int) { removed.push_back(instance->ItemID()); });
    }

    // Lists the slots in order, with -1 for an empty or invalid one, so that an unexpected gap
    // fails a comparison instead of passing unnoticed.
    std::vector<int> CarriedIDs() const
    {
        std::vector<int> ids;
        for (const auto& instance : inventory->PlayerInvCollection()->InvInstances())
            ids.push_back(InvInstance::IsValid(instance) ? instance->ItemID() : -1);
        return ids;
    }

    // Set by StartGame, which a test must call before it uses this.
    Engine::Ref<RuntimeInventory> inventory;
    std::vector<int> removed;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    Engine::Subscription changes;
};

TEST_F(RuntimeInventoryTest, ThePlayerStartsWithTheMarkedItemsThatCanBeCarried)
{
    StartGame();
    EXPECT_THAT(CarriedIDs(), ElementsAre(4, 5));
    EXPECT_EQ(inventory->GetCount(4), 1) << "an item that does not stack starts as one";
    EXPECT_EQ(inventory->GetCount(5), 5);
    EXPECT_FALSE(inventory->IsCarryingItem(6)) << "a stacking item counted 0 is not taken";
    EXPECT_FALSE(inventory->IsCarryingItem(7)) << "an item kept from the default player is not taken";
    EXPECT_EQ(inventory->GetItem("Coin")->id, 5);
    EXPECT_THAT(inventory->localItems(), testing::SizeIs(2));
}

TEST_F(RuntimeInventoryTest, SelectingAStackAgainTakesOneMoreUpToTheStack_WhileAWholeStackIsDeselected)
{
    StartGame();
    const auto coins = inventory->GetInstance(5);
    // The first selection marks one coin for moving, and each further one adds a coin: 1, then 2
    // to 5 in the loop. At 5 the whole stack is marked, so the sixth selection has nothing to add
    // and deselects.
    inventory->SelectItem(coins, SelectItemMode::Use);
    EXPECT_EQ(coins->TransferCount(), 1);
    for (int expected : {2, 3, 4, 5})
    {
        inventory->SelectItem(coins, SelectItemMode::Use);
        EXPECT_EQ(coins->TransferCount(), expected);
    }
    EXPECT_EQ(inventory->SelectedInstance(), coins);
    inventory->SelectItem(coins, SelectItemMode::Use);
    EXPECT_FALSE(inventory->SelectedInstance()) << "the whole stack taken, one more selection lets it go";

    // Pebbles set no stacking mode, unlike coins, so one selection marks all 4 and the second
    // already deselects.
    inventory->Add(9, 4);
    const auto pebbles = inventory->GetInstance(9);
    inventory->SelectItem(pebbles, SelectItemMode::Use);
    EXPECT_EQ(inventory->SelectedItem()->id, 9);
    EXPECT_EQ(pebbles->TransferCount(), 4) << "a stack taken whole moves all of it";
    inventory->SelectItem(pebbles, SelectItemMode::Use);
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->LastSelectedItem()->id, 9);
    // Deselecting keeps a memory of the last item, which is what makes it possible to pick the
    // same stack again.
    inventory->ReselectLastItem();
    EXPECT_EQ(inventory->SelectedInstance(), pebbles);
}

TEST_F(RuntimeInventoryTest, SelectingByIDTakesACarriedStackOrANewOne_AndWarnsForAnItemNotCarried)
{
    StartGame();
    // The last argument lets an item be selected without being carried. The selection gets an
    // instance of its own, and the lamp does not enter the player's list.
    inventory->SelectItemByID(8, SelectItemMode::Use, true);
    ASSERT_TRUE(inventory->SelectedItem());
    EXPECT_EQ(inventory->SelectedItem()->id, 8);
    EXPECT_FALSE(inventory->IsCarryingItem(8));

    // Without that argument the same call fails with a warning, and it also clears the lamp
    // selected above instead of leaving it in place.
    inventory->SelectItemByID(8, SelectItemMode::Use);
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("Want to select inventory item Lamp but player is not carrying it.")));
    inventory->SelectItemByID(4, SelectItemMode::Use);
    EXPECT_EQ(inventory->SelectedInstance(), inventory->GetInstance(4));
}

TEST_F(RuntimeInventoryTest, AddingAppendsAStackAndMaySelectIt_RemovingTakesByIDLabelOrAmount)
{
    StartGame();
    // The 2 coins form a second stack behind the 5, although one stack could hold all 7. The third
    // argument selects the stack just added, not the first one with that ID.
    inventory->Add(5, 2, true);
    ASSERT_EQ(inventory->GetInstances(5).size(), 2u) << "a new stack, not a top-up";
    EXPECT_EQ(inventory->SelectedInstance(), inventory->GetInstances(5)[1]);
    EXPECT_EQ(inventory->GetCount(5), 7);
    // With false, stacks are counted: the key and two of coins make 3. With true, their contents
    // are summed: 1 + 5 + 2 = 8.
    EXPECT_EQ(inventory->GetNumberOfItemsCarried(false), 3);
    EXPECT_EQ(inventory->GetNumberOfItemsCarried(true), 8);

    // A player ID of -1 stands for the active player; the final argument puts the rope in front.
    inventory->Add(3, 1, false, -1, true);
    EXPECT_THAT(CarriedIDs(), ElementsAre(3, 4, 5, 5)) << "added to the front";
    // Neither stack holds 6 coins, so the removal has to run across both and leaves 1 of the 7.
    inventory->Remove(5, 6);
    EXPECT_EQ(inventory->GetCount(5), 1);
    inventory->Remove("Coin", 0);
    EXPECT_FALSE(inventory->IsCarryingItem(5)) << "an amount of 0 by label takes every stack";
    // An unknown label changes nothing and raises no error. The key then goes by ID without an
    // amount, which leaves just the rope.
    inventory->Remove("Nothing", 3);
    inventory->Remove(4);
    EXPECT_THAT(CarriedIDs(), ElementsAre(3));
    inventory->RemoveAll();
    EXPECT_THAT(CarriedIDs(), IsEmpty());
}

TEST_F(RuntimeInventoryTest, ReplacingPutsTheNewItemInTheOldOnesSlot_OrAtTheEndWhenTheOldIsNotCarried)
{
    StartGame();
    inventory->Add(3, 1);
    ASSERT_THAT(CarriedIDs(), ElementsAre(4, 5, 3));
    // The arguments are the new item, the old item and the amount. The lamp takes over the rope's
    // third slot, and the rope is reported as removed.
    inventory->Replace(8, 3, 1);
    EXPECT_THAT(CarriedIDs(), ElementsAre(4, 5, 8));
    EXPECT_THAT(removed, ElementsAre(3));

    // Taking the lamp away raises a removal too, so the log is cleared before the next step.
    inventory->Remove(8);
    removed.clear();
    // The list ends up the same as after the first replacement, since the end happens to be the
    // third slot again. The empty log is what tells the two apart: no rope was there to remove.
    inventory->Replace(8, 3, 1);
    EXPECT_THAT(CarriedIDs(), ElementsAre(4, 5, 8));
    EXPECT_THAT(removed, IsEmpty());
    // The key is carried and could be replaced, but it stays, because a second lamp is not added.
    inventory->Replace(8, 4, 1);
    EXPECT_THAT(CarriedIDs(), ElementsAre(4, 5, 8)) << "nothing when the new item is carried already";
}

TEST_F(RuntimeInventoryTest, TheSelectionIsSavedWithItsMode_AndNotRestoredForAnItemNoLongerCarried)
{
    StartGame(R"({"interactionMethod": "ChooseInteractionThenHotspot"})");
    inventory->SelectItemByID(4, SelectItemMode::Give);
    // The save holds the item's ID and whether it is being given, not the instance, so a load has
    // to find the item among those carried.
    const MainData saved = inventory->SaveMainData(MainData());
    EXPECT_EQ(saved.selectedInventoryID, 4);
    EXPECT_TRUE(saved.isGivingItem);

    // The selection is cleared first, so whatever is selected afterwards can only come from the
    // load.
    inventory->SetNull();
    inventory->LoadMainData(saved);
    ASSERT_TRUE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->SelectedInstance()->GetSelectItemMode(), SelectItemMode::Give);

    // The saved ID is still 4, but the key is gone: the load warns and selects nothing. Saving in
    // that state writes -1 for no selection.
    inventory->Remove(4);
    inventory->LoadMainData(saved);
    EXPECT_FALSE(inventory->SelectedInstance());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Want to select inventory item Key")));
    EXPECT_EQ(inventory->SaveMainData(MainData()).selectedInventoryID, -1);
}

TEST_F(RuntimeInventoryTest, ACursorThatStartsAfterALoadKeepsTheItemItSelected)
{
    StartGame(R"({"interactionMethod": "ChooseInteractionThenHotspot"})");
    inventory->SelectItemByID(4, SelectItemMode::Use);
    // As in the next scene, whose cursor starts after the load has selected the item.
    Add<PlayerCursor>("NextScenesCursor");
    // The new cursor gets its start in this frame. If starting a cursor reset the selection, the
    // item would be lost here.
    RunFrame();
    ASSERT_TRUE(inventory->SelectedInstance());
    EXPECT_EQ(inventory->SelectedInstance()->ItemID(), 4);
}

TEST_F(RuntimeInventoryTest, CraftingMakesTheFirstMatchingRecipe_AndUnusedIngredientsGoBack)
{
    StartGame();
    const auto crafting = inventory->CraftingInvCollection();
    // Moves 4 of the 5 coins from the player to the crafting area. That covers both recipes, which
    // need 3 and 2, as a surplus of a needed item does not spoil a match.
    crafting->Transfer(5, inventory->PlayerInvCollection(), 4);
    EXPECT_EQ(inventory->GetCount(5), 1);
    const std::shared_ptr<Recipe> recipe = inventory->CalculateRecipe();
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->label, "Lantern") << "both match; the one listed first is made";

    // Lantern uses 3 of the 4 coins and leaves 1 in the area. The second argument selects the
    // result.
    inventory->PerformCrafting(*recipe, true);
    EXPECT_EQ(crafting->GetCount(5), 1);
    EXPECT_EQ(inventory->SelectedItem()->id, 8);
    // Returns the leftover coin, so the player has 1 + 1 = 2. The crafting area is then empty and
    // no recipe matches it.
    inventory->RemoveRecipes();
    EXPECT_EQ(crafting->GetCount(true), 0);
    EXPECT_EQ(inventory->GetCount(5), 2) << "the coin left in the crafting area is back with the player";
    EXPECT_FALSE(inventory->CalculateRecipe());
}

TEST_F(RuntimeInventoryTest, APulseOnceHighlightFadesInAndOutOnceAndThenEnds)
{
    StartGame();
    inventory->Add(8, 1);
    std::vector<HighlightType> raised;
    // The callback holds a reference to the list above, so the subscription is declared after it
    // and goes away first.
    const Engine::Subscription watching = EventManager::OnInventoryHighlight_Alt.Subscribe(
        [&](std::shared_ptr<InvInstance>, HighlightType type) { raised.push_back(type); });
    inventory->HighlightItem(8, HighlightType::PulseOnce);
    EXPECT_THAT(raised, ElementsAre(HighlightType::PulseOnce));

    // Sets the frame time to 0.25 for the draws below, which run no frames of their own. Each draw
    // moves the pulse by that much, and quarters are exact as floats, so the values can be
    // compared for equality.
    RunFrame(0.25f);
    std::vector<float> pulses;
    // The highlight ends by itself after ten draws, as 1 and 0 each last for two. The limit of 12
    // keeps a highlight that never ends from hanging the test.
    for (int frame = 0; frame < 12 && inventory->HighlightInstance(); ++frame)
    {
        inventory->DrawHighlighted(Rect{0, 0, 10, 10});
        pulses.push_back(inventory->pulse);
    }
    EXPECT_THAT(pulses, ElementsAre(0.25f, 0.5f, 0.75f, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0));
    EXPECT_FALSE(inventory->HighlightInstance());

    // The instant calls set the pulse straight to 1 or 0, with no draws in between.
    inventory->HighlightItemOnInstant(8);
    EXPECT_EQ(inventory->pulse, 1);
    inventory->HighlightItemOffInstant();
    EXPECT_FALSE(inventory->HighlightInstance());
    EXPECT_EQ(inventory->pulse, 0);
}

TEST_F(RuntimeInventoryTest, CompactingAListDropsTrailingGaps_OrEveryGapUnlessItemsMayBeReordered)
{
    StartGame();
    const auto key = inventory->GetInstance(4);
    // Two gaps before the key and one after it. Dropping only the trailing one keeps the key at
    // index 2, so slot positions survive; this game does not allow reordering, so ReorderItems
    // closes up the leading gaps as well.
    InvCollection::Instances list{nullptr, nullptr, key, nullptr};
    EXPECT_THAT(RuntimeInventory::RemoveEmptySlots(list), ElementsAre(nullptr, nullptr, key));
    EXPECT_THAT(RuntimeInventory::ReorderItems(list), ElementsAre(key));
}

} // namespace

namespace
{

constexpr std::string_view heroTemplate = R"({"name": "Hero", "components": [{"type": "Player"},
    {"type": "CircleCollider2D", "radius": 0.3}]})";

/// Two switchable players, 0 active; each starts with the items that name it: the key for 0, the map for 1.
class OtherPlayersItems : public GameTest
{
protected:
    // The argument is pasted into the settings as JSON text, so it must be the word true or false.
    // With false, each player keeps a separate set of items.
    void StartGame(std::string_view shareInventory = "false")
    {
        // Both player entries name this template by its path, so it has to be written before the
        // game starts.
        WriteContent("templates/Hero.json", heroTemplate);
        WriteGameScene("Main", R"({"name": "Entrance", "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Entrance")");
        PatchManager("InventoryManager",
                     R"({"items": [{"label": "Key", "id": 4, "carryOnStart": true, "carryOnStartIDs": [0]},
            {"label": "Map", "id": 7, "carryOnStart": true, "carryOnStartNotDefault": true, "carryOnStartIDs": [1]},
            {"label": "Lamp", "id": 8}]})");
        PatchManager("SettingsManager", R"({"playerSwitching": "Allow", "shareInventory": )" +
                                            std::string(shareInventory) + R"(, "players": [
            {"playerOb": "templates/Hero.json", "ID": 0, "isDefault": true},
            {"playerOb": "templates/Hero.json", "ID": 1}]})");
        Start();
        TakeWarnings();
        inventory = VaraZirizev::GetRuntimeInventory();
    }

    Engine::Ref<RuntimeInventory> inventory;
};

TEST_F(OtherPlayersItems, EachPlayerStartsWithItsOwnItems_AndItemsGoToOrLeaveAnotherPlayersSavedOnes)
{
    StartGame();
    EXPECT_TRUE(inventory->IsCarryingItem(4));
    EXPECT_FALSE(inventory->IsCarryingItem(7));
    // The item ID comes first and the player ID second. Player 1 has never been active here, yet
    // its starting map is already counted.
    EXPECT_EQ(inventory->GetCount(7, 1), 1) << "player 1's own starting item";
    EXPECT_EQ(inventory->GetCount(4, 1), 0);

    // Selection is asked for with the third argument, but the fourth sends the lamp to player 1,
    // so the request has no effect on the active player.
    inventory->Add(8, 1, true, 1);
    EXPECT_EQ(inventory->GetCount(8, 1), 1);
    EXPECT_FALSE(inventory->IsCarryingItem(8)) << "the active player's items are untouched";
    EXPECT_FALSE(inventory->SelectedInstance()) << "nothing is selected for another player";
    // Here the player ID comes first; false counts stacks, which are the map and the lamp.
    EXPECT_EQ(inventory->GetNumberOfItemsCarried(1, false), 2);

    inventory->RemoveFromOtherPlayer(7, 1);
    EXPECT_EQ(inventory->GetCount(7, 1), 0);
    // Player 0 is the active one, so there are no separately saved items to change and the call
    // works on the live inventory.
    inventory->RemoveFromOtherPlayer(4, 0);
    EXPECT_FALSE(inventory->IsCarryingItem(4)) << "the active player's own ID removes from its own items";
}

} // namespace

TEST_F(RuntimeInventoryTest, OnATouchScreenTheInteractionSettingsForAMouseHaveNoSayOverTheInventory)
{
    // The menu is patched in before StartGame, because that call starts the game. It is the one
    // that can appear for an interaction.
    PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
        {"type": "Menu", "id": 0, "title": "Icons", "appearType": "OnInteraction"}]})");
    StartGame(R"({"inputMethod": "TouchScreen", "interactionMethod": "ChooseHotspotThenInteraction",
                  "seeInteractions": "ViaScriptOnly", "selectInteractions": "CyclingCursorAndClickingHotspot",
                  "inventoryInteractions": "Multiple"})");

    inventory->ShowInteractions(inventory->GetInstance(4));
    // The menu is checked after a frame has run, not straight after the call.
    RunFrames(1);
    EXPECT_TRUE(VaraZirizev::GetPlayerMenus()->IsInteractionMenuOn()) << "a tap shows what an item offers";
    // Turns the interaction menu off again and lets a frame pass, so that the click below is not
    // judged with it open.
    VaraZirizev::GetPlayerMenus()->SetInteractionMenus(false, {}, nullptr);
    RunFrames(1);

    // The box is made on its own and given no items, so its slot 0 is empty and no menu is passed
    // with it.
    const auto box = std::make_shared<MenuInventoryBox>();
    EXPECT_FALSE(inventory->ProcessInventoryBoxClick(nullptr, box, 0, MouseState::RightClick))
        << "the box's own handling: an empty slot with nothing selected takes no click";
}
