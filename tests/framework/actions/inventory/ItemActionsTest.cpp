/*
 * Builds a small game from JSON, runs inventory, container, objective and document actions in it,
 * and checks what they leave in the runtime inventory, the containers, the global variables and
 * the menus. The content and manager patches are written before Start, and the live objects that
 * the tests share are looked up only after it. Most actions go through Run and Check; where a test
 * needs the action half done or a chosen player, it calls AssignValues and then Run itself.
 * Warnings pile up until Warnings takes them, so the tests that compare the exact list rely on the
 * fixture having taken the startup ones.
 */
#include "tests/framework/actions/ActionCalls.h"
#include "tests/support/GameTest.h"

#include "framework/actions/container/ActionContainerCheck.h"
#include "framework/actions/container/ActionContainerOpen.h"
#include "framework/actions/container/ActionContainerSet.h"
#include "framework/actions/document/ActionDocumentCollection.h"
#include "framework/actions/document/ActionDocumentOpen.h"
#include "framework/actions/inventory/ActionInvProperty.h"
#include "framework/actions/inventory/ActionInventoryCheck.h"
#include "framework/actions/inventory/ActionInventoryCheckSelected.h"
#include "framework/actions/inventory/ActionInventoryCrafting.h"
#include "framework/actions/inventory/ActionInventorySelect.h"
#include "framework/actions/inventory/ActionInventorySet.h"
#include "framework/actions/objective/ActionObjectiveCheck.h"
#include "framework/actions/objective/ActionObjectiveCheckType.h"
#include "framework/actions/objective/ActionObjectiveSet.h"
#include "framework/core/GVar.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInventoryBox.h"
#include "framework/save/SaveSystem.h"

#include <gmock/gmock.h>

using namespace Ovix;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// These must equal the item ids in the InventoryManager patch below. The two-player fixture
// declares its own item under id 4, so key serves there too.
constexpr int key = 4;
constexpr int coin = 5;
constexpr int lamp = 6;

/// A player who carries nothing, coins that stack to 10, a key, and a lamp whose property 0 is 2; a chest and a
/// shelf, both remembered in saves; a letter; and an objective with three states.
class ItemActions : public GameTest, protected ActionCalls
{
protected:
    void SetUp() override
    {
        WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [{"type": "Player"}]})");
        PatchManager("SettingsManager", R"({"player": "templates/Hero.json", "movementMethod": "None"})");
        // Later checks lean on these details: the key's binID 1 answers the category check, the
        // coin has no vars at all, and the lamp's property 1 is a vector so that it cannot go into
        // an integer variable. The objective's state ids run 0, 1, 2 in the same order as Active,
        // Complete, Fail.
        PatchManager("InventoryManager", R"({"items": [
            {"label": "Key", "id": 4, "binID": 1},
            {"label": "Coin", "id": 5, "canCarryMultiple": true, "maxCount": 10, "itemStackingMode": "Stack"},
            {"label": "Lamp", "id": 6, "canCarryMultiple": true, "maxCount": 10,
             "vars": [{"id": 0, "type": "Integer", "val": 2}, {"id": 1, "label": "Colour", "type": "Vector3"}]}],
            "documents": [{"ID": 1, "title": "Letter"}],
            "objectives": [{"ID": 3, "title": "Cross the bay", "states": [
                {"ID": 0, "label": "Started", "stateType": "Active"},
                {"ID": 1, "label": "Sailed", "stateType": "Complete"},
                {"ID": 2, "label": "Sank", "stateType": "Fail"}]}]})");
        // Variable 0 receives numbers and variable 1 text. Their types matter, since assigning a
        // property depends on the type of the variable.
        PatchManager("VariablesManager", R"({"vars": [{"id": 0, "label": "Total", "type": "Integer"},
                                                      {"id": 1, "label": "Shown", "type": "String"}]})");
        // One menu holds both a container box and a plain button, so that a lookup by element name
        // can find an element of the wrong kind.
        PatchManager("MenuManager", R"({"hasUpgraded": true, "menus": [
            {"type": "Menu", "id": 0, "title": "ChestMenu", "appearType": "OnContainer", "elements": [
                {"type": "MenuInventoryBox", "ID": 0, "title": "Items", "inventoryBoxType": "Container"},
                {"type": "MenuButton", "ID": 1, "title": "Close", "label": "Close"}]}]})");
        WriteGameScene("Main", R"({"name": "Chest", "components": [{"type": "Container"},
                                    {"type": "RememberContainer", "constantID": 52}]},
                                  {"name": "Shelf", "components": [{"type": "Container"},
                                    {"type": "RememberContainer", "constantID": 53}]},
                                  {"name": "Entrance", "components": [{"type": "PlayerStart"}]})",
                       R"("defaultPlayerStart": "Entrance")");
        Start();
        Warnings(); // the player start has no camera
        // These exist only once the game runs, so the lookups must stay after Start.
        inventory = VaraZirizev::GetRuntimeInventory();
        chest = Find<Container>("Chest");
        shelf = Find<Container>("Shelf");
    }

    using ActionCalls::Check;
    using ActionCalls::Run;
    /// The output that a multi-way action takes, told apart by the skip index each ending holds.
    template <class A>
    static int Output(const std::shared_ptr<A>& action, int outputs)
    {
        // Old endings are dropped first, so the same action can be asked again with another number
        // of outputs.
        action->endings.clear();
        // Ending i skips to 100 + i, so a returned skipAction of 103 reads back as output 3.
        for (int i = 0; i < outputs; ++i)
            action->endings.push_back(ActionEnd::FromSkipIndex(100 + i));
        action->AssignValues(nullptr);
        const ActionEnd end = action->End({});
        // Outputs count from 0, which leaves -1 free to mean that the list stops.
        return end.resultAction == ResultAction::Stop ? -1 : end.skipAction - 100;
    }
    int Carried(int itemID) const { return inventory->GetCount(itemID); }

    // Loading a save can leave these behind the running game; a test that loads must look them up
    // again.
    Ref<RuntimeInventory> inventory;
    Ref<Container> chest;
    Ref<Container> shelf;
};

TEST_F(ItemActions, RemovingWithoutAnAmountTakesEveryStack_WithOneOnlyThatMany_AndTheSelectedItemGoes)
{
    Run(ActionInventorySet::CreateNew_Add(coin, false, 6));
    Run(ActionInventorySet::CreateNew_Add(key));
    // Selected before the removal, because the check below is about what a removal does to the
    // selection, even when some of the item stays.
    inventory->SelectItemByID(coin, SelectItemMode::Use);

    // Six less two leaves four: a given amount is a limit, not a sign to drop the whole stack.
    Run(ActionInventorySet::CreateNew_Remove(coin, false, 2));
    EXPECT_EQ(Carried(coin), 4);
    EXPECT_FALSE(inventory->SelectedItem()) << "removing the selected item leaves nothing selected";

    // No amount is given here, so the four coins left all go, while the key shows that other items
    // are not touched.
    Run(ActionInventorySet::CreateNew_Remove(coin));
    EXPECT_EQ(Carried(coin), 0);
    EXPECT_EQ(Carried(key), 1);

    // The amount 5 is stored but switched off by clearing setAmount, so a single coin arrives. The
    // true asks for the front, which can be told from the back only because the key is still
    // carried.
    const auto addWithoutAmount = ActionInventorySet::CreateNew_Add(coin, true, 5);
    addWithoutAmount->setAmount = false;
    Run(addWithoutAmount);
    EXPECT_EQ(Carried(coin), 1) << "without setAmount one is added";
    EXPECT_EQ(inventory->PlayerInvCollection()->GetInstanceAtIndex(0)->ItemID(), coin) << "added to the front";

    // The item to add comes first and the item it replaces second: the key goes and one lamp
    // comes.
    Run(ActionInventorySet::CreateNew_Replace(lamp, key));
    EXPECT_EQ(Carried(key), 0);
    EXPECT_EQ(Carried(lamp), 1);
}

TEST_F(ItemActions, SelectingAnItemNotCarriedAddsExactlyOneWhenAsked_InTheModeChosen)
{
    GetSettings()->interactionMethod = Ovix_InteractionMethod::ChooseInteractionThenHotspot; // items can be given
    for (const SelectItemMode mode : {SelectItemMode::Use, SelectItemMode::Give})
    {
        // Each pass must start with nothing carried, or the key added in the first mode would
        // satisfy the "only if carrying" select in the second.
        inventory->RemoveAll();
        Run(ActionInventorySelect::CreateNew_Select(key, false, mode));
        EXPECT_EQ(Carried(key), 0);
        EXPECT_FALSE(inventory->SelectedItem()) << "only if carrying";

        // With true the missing key is added before it is selected. The count of 1 also rules out
        // that it was added twice.
        Run(ActionInventorySelect::CreateNew_Select(key, true, mode));
        EXPECT_EQ(Carried(key), 1);
        ASSERT_TRUE(InvInstance::IsValid(inventory->SelectedInstance()));
        EXPECT_EQ(inventory->SelectedInstance()->ItemID(), key);
        EXPECT_EQ(inventory->SelectedInstance()->GetSelectItemMode(), mode);

        EXPECT_TRUE(Check(ActionInventoryCheckSelected::CreateNew_SpecificItem(key)));
        // Matches because the key was declared with binID 1.
        EXPECT_TRUE(Check(ActionInventoryCheckSelected::CreateNew_InSpecificCategory(1)));
        EXPECT_FALSE(Check(ActionInventoryCheckSelected::CreateNew_NoneSelected()));
        Run(ActionInventorySelect::CreateNew_DeselectActive());
        EXPECT_TRUE(Check(ActionInventoryCheckSelected::CreateNew_NoneSelected()));
        EXPECT_FALSE(Check(ActionInventoryCheckSelected::CreateNew_SpecificItem(key)));
        // The extra true makes the check look at the item selected last, so the key still matches
        // although the line above has just found it no longer selected.
        EXPECT_TRUE(Check(ActionInventoryCheckSelected::CreateNew_SpecificItem(key, true))) << "the last selected";
    }
    Warnings();
}

TEST_F(ItemActions, CountsCompareByTheirCondition)
{
    // Three coins and one key make 4, the number the rows are built around. Units are counted, not
    // stacks, which would give 2.
    Run(ActionInventorySet::CreateNew_Add(coin, false, 3));
    Run(ActionInventorySet::CreateNew_Add(key));
    // The carried count is the left side of each comparison: 4 is less than 5 and more than 3. The
    // rows with 4 itself show that LessThan and MoreThan are strict.
    const struct
    {
        int number;
        IntCondition condition;
        bool holds;
    } rows[] = {{4, IntCondition::EqualTo, true},  {4, IntCondition::NotEqualTo, false},
                {5, IntCondition::LessThan, true}, {4, IntCondition::LessThan, false},
                {3, IntCondition::MoreThan, true}, {4, IntCondition::MoreThan, false}};
    for (const auto& row : rows)
        EXPECT_EQ(Check(ActionInventoryCheck::CreateNew_NumberOfItemsCarrying(row.number, row.condition)), row.holds)
            << row.number << " " << static_cast<int>(row.condition);

    EXPECT_TRUE(Check(ActionInventoryCheck::CreateNew_CarryingSpecificItem(coin)));
    EXPECT_FALSE(Check(ActionInventoryCheck::CreateNew_CarryingSpecificItem(lamp)));
    const auto three = ActionInventoryCheck::CreateNew_CarryingSpecificItem(coin);
    // doCount turns the check from "is it carried" into a comparison of the amount with intValue.
    // The condition is left as constructed, and three coins against 3 satisfy it.
    three->doCount = true;
    three->intValue = 3;
    EXPECT_TRUE(Check(three));
}

TEST_F(ItemActions, CoinsMovedFromAChestToThePlayerAreCountedOnBothSides_AlsoAfterASaveAndLoad)
{
    // Three coins go in and two come out. The final true hands those two to the player, so one
    // stays in the chest and two are carried.
    Run(ActionContainerSet::CreateNew_Add(chest, coin, 3));
    Run(ActionContainerSet::CreateNew_Remove(chest, coin, 2, true));

    // Both checks are kept and asked again after the load, so the same questions are put to the
    // saved and to the restored state.
    const auto chestHoldsOne = ActionContainerCheck::CreateNew(chest, coin);
    chestHoldsOne->doCount = true;
    chestHoldsOne->intValue = 1;
    const auto playerHoldsTwo = ActionInventoryCheck::CreateNew_CarryingSpecificItem(coin);
    playerHoldsTwo->doCount = true;
    playerHoldsTwo->intValue = 2;
    EXPECT_TRUE(Check(chestHoldsOne));
    EXPECT_TRUE(Check(playerHoldsTwo));

    SaveSystem::SaveGame(1);
    RunFrames(2);
    // Both sides are emptied after the save, so the right counts further down can come only from
    // the loaded data.
    inventory->RemoveAll();
    chest->RemoveAll();
    VaraZirizev::GetSaveSystem()->GatherSaveFiles();
    SaveSystem::LoadGame(1);
    // Loading takes place over later frames, so the state has to be polled until it reads No
    // before anything is looked up or compared.
    ASSERT_TRUE(RunUntil([] { return VaraZirizev::GetSaveSystem()->loadingGame() == LoadingGame::No; }));
    RunFrames(2);
    // The chest is looked up afresh because the check holds its own reference to the container
    // from before the load. The player check names no container and can be reused as it is.
    inventory = VaraZirizev::GetRuntimeInventory();
    chestHoldsOne->container = Find<Container>("Chest");
    EXPECT_TRUE(Check(chestHoldsOne));
    EXPECT_TRUE(Check(playerHoldsTwo));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ItemActions, TransfersGoWhereTheyAreSent_AndNowhereWhenTheOtherContainerIsMissing)
{
    chest->Add(coin, 4);
    chest->Add(key, 1);

    // The transfer asks for another container, but transferContainer is left unset. All four coins
    // and the key stay, which is the count of 5.
    const auto toNowhere = ActionContainerSet::CreateNew_RemoveAll(chest);
    toNowhere->containerTransfer = ContainerTransfer::TransferToOtherContainer;
    Run(toNowhere);
    EXPECT_EQ(chest->Count(), 5) << "a transfer to a missing container changes nothing";

    // With a target set, three of the four coins move: one is left in the chest and three arrive
    // on the shelf.
    const auto toShelf = ActionContainerSet::CreateNew_Remove(chest, coin, 3);
    toShelf->containerTransfer = ContainerTransfer::TransferToOtherContainer;
    toShelf->transferContainer = shelf;
    Run(toShelf);
    EXPECT_EQ(chest->GetCount(coin), 1);
    EXPECT_EQ(shelf->GetCount(coin), 3);

    // Only the transferToPlayer flag is set here, not containerTransfer. It still sends the
    // remaining coin and key to the player.
    const auto legacy = ActionContainerSet::CreateNew_RemoveAll(chest);
    legacy->transferToPlayer = true;
    Run(legacy);
    EXPECT_EQ(chest->Count(), 0);
    EXPECT_EQ(Carried(coin), 1);
    EXPECT_EQ(Carried(key), 1);

    // removeAllInstances takes all three coins although no amount is given. No transfer is set, so
    // they vanish, and the player's count stays at 1.
    const auto destroy = ActionContainerSet::CreateNew_Remove(shelf, coin);
    destroy->removeAllInstances = true;
    Run(destroy);
    EXPECT_EQ(shelf->Count(), 0);
    EXPECT_EQ(Carried(coin), 1);
    EXPECT_FALSE(Check(ActionContainerCheck::CreateNew({}, coin))) << "no container is false";
}

TEST_F(ItemActions, APropertyIsMultipliedByTheCarriedCountOnlyWhenAsked)
{
    // Three lamps whose property 0 is 2 give 3 x 2 = 6 with multiplying on, and plain 2 with it
    // off.
    inventory->Add(lamp, 3);
    const auto property = ActionInvProperty::CreateNew_ToGlobalVariable(0, 0, lamp);
    property->useLiveValues = true;
    property->multiplyByItemCount = true;
    Run(property);
    EXPECT_EQ(Variable(0)->IntegerValue(), 6);
    property->multiplyByItemCount = false;
    Run(property);
    EXPECT_EQ(Variable(0)->IntegerValue(), 2);

    Run(ActionInvProperty::CreateNew_ToGlobalVariable(1, 0, lamp));
    EXPECT_EQ(Variable(1)->TextValue(), "2") << "a text variable takes the shown value";

    // Four assignments that must fail, in the order of the warnings below: a vector into an
    // integer variable, a property id that does not exist, an item without properties, and no item
    // at all, which is reported as id -1.
    Run(ActionInvProperty::CreateNew_ToGlobalVariable(0, 1, lamp));
    Run(ActionInvProperty::CreateNew_ToGlobalVariable(0, 7, lamp));
    const auto notCarried = ActionInvProperty::CreateNew_ToGlobalVariable(0, 0, coin);
    Run(notCarried);
    Run(ActionInvProperty::CreateNew_ToGlobalVariable(0, 0));
    EXPECT_THAT(Warnings(),
                ElementsAre("Cannot assign Global Variable Total's value from 'Colour' property because their "
                            "types do not match.",
                            "Cannot find property with ID 7 on Inventory item ID 6",
                            "Cannot find property with ID 0 on Inventory item ID 5",
                            "Cannot find property with ID 0 on Inventory item ID -1"));
    // Still the 2 from the last assignment that worked: a failed one leaves the variable as it
    // was.
    EXPECT_EQ(Variable(0)->IntegerValue(), 2);
}

TEST_F(ItemActions, AnObjectiveTakesOutputZeroWhileInactive_ThenOneForEachState)
{
    // One action picks its output by the state and the other by the state's type. For this
    // objective the two numberings agree, so both are expected to give the same output until the
    // id is unknown.
    const auto check = std::make_shared<ActionObjectiveCheck>();
    check->objectiveID = 3;
    const auto type = std::make_shared<ActionObjectiveCheckType>();
    type->objectiveID = 3;
    EXPECT_EQ(Output(check, 4), 0);
    EXPECT_EQ(Output(type, 4), 0);

    const auto set = std::make_shared<ActionObjectiveSet>();
    set->objectiveID = 3;
    // newStateID is left at its default, which puts the objective in its first state. Output 0 is
    // taken by "inactive", so that state comes out as 1.
    Run(set);
    EXPECT_EQ(Output(check, 4), 1);
    EXPECT_EQ(Output(type, 4), 1);
    // State 2 gives output 2 + 1 = 3, the last of the four.
    set->newStateID = 2;
    Run(set);
    EXPECT_EQ(Output(check, 4), 3);
    EXPECT_EQ(Output(type, 4), 3) << "Fail";

    EXPECT_EQ(Output(check, 1), -1) << "fewer than two outputs stop the list";
    check->objectiveID = 9;
    EXPECT_EQ(Output(check, 4), -1) << "an unknown objective stops the list";
    // Here the two actions part: the check by type treats an unknown objective like an inactive
    // one and takes output 0, where the check by state stops.
    type->objectiveID = 9;
    EXPECT_EQ(Output(type, 4), 0);
}

TEST_F(ItemActions, ADocumentOpenedWithWaitHoldsTheListUntilClosed_AndSkippingClosesIt)
{
    const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
    // The second action sets variable 0 to 1, so that variable tells whether the list has got past
    // the open document.
    RunList(R"([{"type": "ActionDocumentOpen", "documentID": 1, "willWait": true,
                                            "addToCollection": true},
                                           {"type": "ActionVarSet", "variableID": 0, "intValue": 1}])");
    // Several frames pass so that a list that did not wait would have set the variable by now.
    RunFrames(5);
    ASSERT_TRUE(documents->ActiveDocument());
    EXPECT_TRUE(documents->DocumentIsInCollection(1));
    EXPECT_EQ(Variable(0)->IntegerValue(), 0);
    documents->CloseDocument();
    ASSERT_TRUE(RunUntil([&] { return Variable(0)->IntegerValue() == 1; }));

    Run(ActionDocumentCollection::CreateNew(1, ActionDocumentCollection::DocumentCollectionMethod::Remove));
    EXPECT_FALSE(documents->DocumentIsInCollection(1));
    // The document was just removed from the collection, so finding it there at the end shows that
    // the true given here adds it again.
    const auto open = ActionDocumentOpen::CreateNew(1, true);
    open->willWait = true;
    open->AssignValues(nullptr);
    // Run is called only once, which leaves the action waiting with the document open; that is the
    // moment at which Skip has to close it.
    open->Run();
    ASSERT_TRUE(documents->ActiveDocument());
    open->Skip();
    EXPECT_FALSE(documents->ActiveDocument());
    EXPECT_TRUE(documents->DocumentIsInCollection(1));

    Run(ActionDocumentCollection::CreateNew(1, ActionDocumentCollection::DocumentCollectionMethod::Clear));
    EXPECT_FALSE(documents->DocumentIsInCollection(1));
}

TEST_F(ItemActions, AContainerOpensAsIfClicked_UnlessItIsOff_OrNamesABoxThatIsMissing)
{
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    // The shelf is tried before the chest, while no container is active yet, so an empty
    // activeContainer proves that a disabled one was refused.
    shelf->SetEnabled(false);
    Run(ActionContainerOpen::CreateNew(shelf));
    EXPECT_FALSE(input->activeContainer);
    Run(ActionContainerOpen::CreateNew(chest));
    EXPECT_EQ(input->activeContainer, chest);

    // No container is named. useActive makes the check read the player's active container instead,
    // which is the chest opened just above.
    const auto used = ActionContainerCheck::CreateNew({}, coin);
    used->useActive = true;
    chest->Add(coin, 2);
    EXPECT_TRUE(Check(used)) << "the open container";

    // Cleared first, or the chest opened earlier would look as if the next action had opened it.
    input->activeContainer = {};
    const auto inBox = ActionContainerOpen::CreateNew(chest);
    inBox->setElement = true;
    // The token stands for the text of variable 1: "Chest" and "Menu" give "ChestMenu". The
    // variable is set only after the name, so the token must be resolved when the action runs.
    inBox->menuName = "Chest[var:1]";
    inBox->containerElementName = "Items";
    Variable(1)->SetTextValue("Menu");
    Run(inBox);
    EXPECT_FALSE(input->activeContainer) << "shown in a box, not opened";
    const auto box = std::dynamic_pointer_cast<MenuInventoryBox>(PlayerMenus::GetElementWithName("ChestMenu", "Items"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->overrideContainer, chest);

    // Emptied so that it would show if the failing action still wrote to the box. "Close" does
    // exist in the menu, but as a button.
    box->overrideContainer = {};
    inBox->containerElementName = "Close";
    Run(inBox);
    EXPECT_FALSE(box->overrideContainer);
    EXPECT_THAT(Warnings(), ElementsAre("Could not find an InventoryBox element 'Close' in Menu 'ChestMenu'"))
        << "an element of another kind counts as none";
}

TEST_F(ItemActions, ClearingTheRecipeEmptiesTheCraftingIngredients)
{
    // Put straight into the crafting collection, and asserted there, so that the later 0 means it
    // was emptied and not that it never held anything.
    inventory->CraftingInvCollection()->Add(std::make_shared<InvInstance>(key, 1));
    ASSERT_EQ(inventory->CraftingInvCollection()->GetCount(), 1);
    Run(ActionInventoryCrafting::CreateNew(ActionInventoryCrafting::ActionCraftingMethod::ClearRecipe));
    EXPECT_EQ(inventory->CraftingInvCollection()->GetCount(), 0);
}

/// Two players who each keep their own items, and an objective kept for each player.
class ItemActionsForTwoPlayers : public GameTest
{
protected:
    // The tests call this themselves instead of relying on SetUp, because sharing has to be
    // written into the settings before the game starts, and one test needs a game of each kind.
    void StartGame(bool shareInventory)
    {
        WriteContent("templates/Hero.json", R"({"name": "Hero", "components": [{"type": "Player"}]})");
        PatchManager("InventoryManager", R"({"items": [{"label": "Key", "id": 4}],
            "objectives": [{"ID": 9, "title": "Feed the cat", "perPlayer": true}]})");
        // The raw strings are joined around the flag to form one JSON object, so the bare words
        // true and false end up as JSON booleans. Player 0 is the default and so the active one at
        // the start.
        PatchManager("SettingsManager", std::string(R"({"movementMethod": "None", "playerSwitching": "Allow",
            "shareInventory": )") + (shareInventory ? "true" : "false") +
                                            R"(, "players": [
            {"playerOb": "templates/Hero.json", "ID": 0, "isDefault": true},
            {"playerOb": "templates/Hero.json", "ID": 1}]})");
        Start();
        Warnings();
        inventory = VaraZirizev::GetRuntimeInventory();
    }

    Ref<RuntimeInventory> inventory;
};

TEST_F(ItemActionsForTwoPlayers, AChosenPlayerGetsTheItemOnlyWhileEachKeepsTheirOwn)
{
    for (const bool shared : {false, true})
    {
        StartGame(shared);
        // The amount is 1 and the last argument is the player id, so the key is meant for player 1
        // while player 0 is active.
        const auto add = ActionInventorySet::CreateNew_Add(key, false, 1, 1);
        add->AssignValues(nullptr);
        add->Run();
        EXPECT_EQ(inventory->GetCount(key), shared ? 1 : 0)
            << "shared: " << shared << "; a shared inventory is the active one";
        if (!shared)
        {
            EXPECT_EQ(inventory->GetCount(key, 1), 1) << "kept with the other player's items";
        }

        // Asks for player 1 in both rounds. When sharing, that player's items are the shared ones,
        // so the answer is yes either way.
        const auto carried = ActionInventoryCheck::CreateNew_CarryingSpecificItem(key);
        carried->setPlayer = true;
        carried->playerID = 1;
        carried->AssignValues(nullptr);
        EXPECT_TRUE(carried->CheckCondition());

        const auto remove = ActionInventorySet::CreateNew_Remove(key, true, 1, 1);
        remove->AssignValues(nullptr);
        remove->Run();
        EXPECT_FALSE(carried->CheckCondition());
        EXPECT_EQ(inventory->GetCount(key), 0);
        // The game must end here, since the next round writes new settings and starts another one.
        Stop();
    }
}

TEST_F(ItemActionsForTwoPlayers, APerPlayerObjectiveIsSetAndReadForTheChosenPlayer)
{
    StartGame(false);
    const auto set = std::make_shared<ActionObjectiveSet>();
    set->objectiveID = 9;
    set->newStateID = 1;
    set->setPlayer = true;
    set->playerID = 1;
    // Set for player 1 only; player 0 stays the active player and keeps an objective that has not
    // started.
    set->Run();

    const auto check = std::make_shared<ActionObjectiveCheck>();
    check->objectiveID = 9;
    check->endings = {ActionEnd::FromSkipIndex(100), ActionEnd::FromSkipIndex(101), ActionEnd::FromSkipIndex(102)};
    EXPECT_EQ(check->End({}).skipAction, 100) << "the active player has not started it";
    // The same action is now pointed at player 1, whose state 1 takes output 1 + 1 = 2 and so
    // skips to 102.
    check->setPlayer = true;
    check->playerID = 1;
    EXPECT_EQ(check->End({}).skipAction, 102) << "the chosen player's copy is in its second state";
}

} // namespace
