/*
 * Counts what a player carries and turns the count into a yes or no. AssignValues settles the item
 * and the number to compare with, Count asks the runtime inventory for one of three totals, and
 * CheckCondition either compares that total or tests that it is above 0. There is no Run here, as
 * the whole test is made in CheckCondition.
 */
#include "framework/actions/inventory/ActionInventoryCheck.h"

#include "framework/actions/inventory/InventoryTarget.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

ActionInventoryCheck::ActionInventoryCheck()
    : ActionCheck(ActionCategory::Inventory, "Check",
                  "Checks whether the player carries an item, or compares how many items they carry with a number.")
{}

void ActionInventoryCheck::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, parameterID, invID);
    intValue = AssignInteger(parameters, intValueParameterID, intValue);
}

int ActionInventoryCheck::Count() const
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // A missing inventory counts as carrying nothing. A comparison can still succeed then, for
    // example EqualTo with an intValue of 0.
    if (!inventory)
        return 0;
    const int targetPlayerID = InventoryTarget::PlayerID(setPlayer, playerID);
    // A negative ID means that no particular player was chosen, so the overloads without a player
    // ID are called. ID 0 is a valid player.
    const bool chosen = targetPlayerID >= 0;
    // The item check comes first, so checkNumberInCategory has an effect only when the number of
    // items is being checked.
    if (invCheckType == InvCheckType::CarryingSpecificItem)
        return chosen ? inventory->GetCount(invID, targetPlayerID) : inventory->GetCount(invID);
    if (checkNumberInCategory)
        return chosen ? inventory->GetNumberOfItemsCarriedInCategory(categoryIDToCheck, targetPlayerID, true)
                      : inventory->GetNumberOfItemsCarriedInCategory(categoryIDToCheck, true);
    return chosen ? inventory->GetNumberOfItemsCarried(targetPlayerID, true) : inventory->GetNumberOfItemsCarried(true);
}

bool ActionInventoryCheck::CheckCondition()
{
    const int count = Count();
    // For a single item, doCount decides between an exact comparison and mere possession. With 3
    // carried, EqualTo and an intValue of 1, the comparison fails, while without doCount the check
    // succeeds because 3 is above 0. The number of items is compared whatever doCount says.
    if (doCount || invCheckType == InvCheckType::NumberOfItemsCarrying)
        return ActionComparison::Compare(count, intCondition, intValue);
    return count > 0;
}

std::shared_ptr<ActionInventoryCheck> ActionInventoryCheck::CreateNew_CarryingSpecificItem(int itemID)
{
    auto action = std::make_shared<ActionInventoryCheck>();
    // doCount keeps its default of false, so the new action tests possession and ignores intValue.
    action->invCheckType = InvCheckType::CarryingSpecificItem;
    action->invID = itemID;
    return action;
}

std::shared_ptr<ActionInventoryCheck> ActionInventoryCheck::CreateNew_NumberOfItemsCarrying(int numItems,
                                                                                            IntCondition condition)
{
    auto action = std::make_shared<ActionInventoryCheck>();
    // checkNumberInCategory stays false, so the total covers all categories unless the caller sets
    // it and categoryIDToCheck.
    action->invCheckType = InvCheckType::NumberOfItemsCarrying;
    action->intValue = numItems;
    action->intCondition = condition;
    return action;
}

void ActionInventoryCheck::Describe(TypeBuilder<ActionInventoryCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("parameterID", &ActionInventoryCheck::parameterID)
        .Field("invID", &ActionInventoryCheck::invID)
        .Field("invNumber", &ActionInventoryCheck::invNumber)
        .Field("invCheckType", &ActionInventoryCheck::invCheckType)
        .Field("checkNumberInCategory", &ActionInventoryCheck::checkNumberInCategory)
        .Field("categoryIDToCheck", &ActionInventoryCheck::categoryIDToCheck)
        .Field("doCount", &ActionInventoryCheck::doCount)
        .Field("intValueParameterID", &ActionInventoryCheck::intValueParameterID)
        .Field("intValue", &ActionInventoryCheck::intValue)
        .Field("intCondition", &ActionInventoryCheck::intCondition)
        .Field("setPlayer", &ActionInventoryCheck::setPlayer)
        .Field("playerID", &ActionInventoryCheck::playerID);
}
ENGINE_REGISTER(ActionInventoryCheck);

} // namespace Ovix
