/*
 * Changes what a player holds by adding, removing or swapping an item. AssignValues has to fill in
 * the IDs and the amount before Run, which settles whose items are meant through InventoryTarget
 * and then branches on invAction. Removal has enough cases of its own to sit in Remove. The
 * selection is cleared before a selected item is taken away, and Skip goes through Run again
 * unless the action had already finished.
 */
#include "framework/actions/inventory/ActionInventorySet.h"

#include "framework/actions/SkipReplay.h"

#include "framework/actions/inventory/InventoryTarget.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

namespace
{

// Matches by item ID rather than by instance, and gives false when nothing is selected.
bool IsSelected(const RuntimeInventory& inventory, int itemID)
{
    const std::shared_ptr<InvItem> selected = inventory.SelectedItem();
    return selected && selected->id == itemID;
}

} // namespace

ActionInventorySet::ActionInventorySet()
    : Action(ActionCategory::Inventory, "Add or remove",
             "Adds an item to the player's inventory, removes it, or replaces one item with another.")
{}

void ActionInventorySet::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, parameterID, invID);
    invIDReplace = AssignInvItemID(parameters, replaceParameterID, invIDReplace);
    amount = AssignInteger(parameters, amountParameterID, amount);
}

float ActionInventorySet::Run()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return 0;
    // Add and Replace then handle a single item, whatever amount was entered or passed in. Remove
    // reads the same flag differently: without it, all of the item goes.
    if (!setAmount)
        amount = 1;
    const int targetPlayerID = InventoryTarget::PlayerID(setPlayer, playerID);

    switch (invAction)
    {
    case InvAction::Add:
        if (InventoryTarget::IsOtherPlayer(targetPlayerID))
        {
            // Another player's items are reached by ID through the runtime inventory, while
            // PlayerInvCollection below serves the active player.
            inventory->AddToOtherPlayer(std::make_shared<InvInstance>(invID, amount), targetPlayerID, addToFront);
            break;
        }
        if (addToFront)
            inventory->PlayerInvCollection()->Insert(std::make_shared<InvInstance>(invID, amount), 0);
        else
            inventory->PlayerInvCollection()->Add(std::make_shared<InvInstance>(invID, amount));
        break;
    case InvAction::Remove: Remove(targetPlayerID); break;
    case InvAction::Replace:
        // invIDReplace is the item going away and invID the one coming in, so only the former can
        // leave a stale selection.
        if (IsSelected(*inventory, invIDReplace))
            inventory->SetNull();
        inventory->Replace(invID, invIDReplace, amount);
        break;
    }
    return 0;
}

// Relies on Run having checked the runtime inventory for null; the pointer fetched here is not
// tested again.
void ActionInventorySet::Remove(int targetPlayerID)
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (removeLast)
    {
        // The instance is picked before SetNull changes the selection. The selection is cleared
        // even when that instance turns out not to be valid, and invID, the amount and the target
        // player play no part.
        const std::shared_ptr<InvInstance> last = inventory->LastSelectedInstance();
        inventory->SetNull();
        if (InvInstance::IsValid(last))
            inventory->PlayerInvCollection()->Delete(last);
        return;
    }
    if (IsSelected(*inventory, invID))
        inventory->SetNull();
    if (InventoryTarget::IsOtherPlayer(targetPlayerID))
    {
        if (setAmount)
            inventory->RemoveFromOtherPlayer(invID, amount, targetPlayerID);
        else
            inventory->RemoveFromOtherPlayer(invID, targetPlayerID);
        return;
    }
    // With setAmount and an amount of 2, the 2 is passed on; without it the amount is not looked
    // at.
    if (setAmount)
        inventory->PlayerInvCollection()->Delete(invID, amount);
    else
        inventory->PlayerInvCollection()->DeleteAllOfType(invID);
}

void ActionInventorySet::Skip()
{
    // Repeating a finished action would count twice: an Add of 3 would hand over 6.
    if (!SkipReplay::AlreadyDone(*this))
        Run();
}

std::shared_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Add(int itemID, bool addToFront, int amountToAdd,
                                                                      int playerID)
{
    auto action = std::make_shared<ActionInventorySet>();
    action->invAction = InvAction::Add;
    action->invID = itemID;
    action->addToFront = addToFront;
    // Run resets the amount to 1 unless this is set, so an amountToAdd of 5 would otherwise add
    // one.
    action->setAmount = true;
    action->amount = amountToAdd;
    // The default of -1 leaves the active player as target, while 0 counts as a chosen player.
    action->setPlayer = playerID >= 0;
    action->playerID = playerID;
    return action;
}

std::shared_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Remove(int itemID, bool removeAllInstances,
                                                                         int amountToRemove, int playerID)
{
    auto action = std::make_shared<ActionInventorySet>();
    action->invAction = InvAction::Remove;
    action->invID = itemID;
    // Removing all instances means no set amount, so amountToRemove matters only when
    // removeAllInstances is false.
    action->setAmount = !removeAllInstances;
    action->amount = amountToRemove;
    action->setPlayer = playerID >= 0;
    action->playerID = playerID;
    return action;
}

std::shared_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Replace(int itemIDToAdd, int itemIDToRemove,
                                                                          int amountToAdd)
{
    auto action = std::make_shared<ActionInventorySet>();
    action->invAction = InvAction::Replace;
    action->invID = itemIDToAdd;
    action->invIDReplace = itemIDToRemove;
    action->setAmount = true;
    action->amount = amountToAdd;
    return action;
}

void ActionInventorySet::Describe(TypeBuilder<ActionInventorySet>& type)
{
    type.Base<Action>()
        .Field("invAction", &ActionInventorySet::invAction)
        .Field("parameterID", &ActionInventorySet::parameterID)
        .Field("invID", &ActionInventorySet::invID)
        .Field("replaceParameterID", &ActionInventorySet::replaceParameterID)
        .Field("invIDReplace", &ActionInventorySet::invIDReplace)
        .Field("invNumber", &ActionInventorySet::invNumber)
        .Field("replaceInvNumber", &ActionInventorySet::replaceInvNumber)
        .Field("setAmount", &ActionInventorySet::setAmount)
        .Field("amountParameterID", &ActionInventorySet::amountParameterID)
        .Field("amount", &ActionInventorySet::amount)
        .Field("setPlayer", &ActionInventorySet::setPlayer)
        .Field("playerID", &ActionInventorySet::playerID)
        .Field("addToFront", &ActionInventorySet::addToFront)
        .Field("removeLast", &ActionInventorySet::removeLast);
}
ENGINE_REGISTER(ActionInventorySet);

} // namespace Ovix
