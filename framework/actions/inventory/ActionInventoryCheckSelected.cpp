/*
 * Compares the inventory's selected item with a given item or category, or tests that nothing is
 * selected. AssignValues must run before CheckCondition, because it also turns the checkNothing
 * flag into the matching check method. CheckCondition then deals with the empty selection first,
 * and the item and category tests both work on one valid instance.
 */
#include "framework/actions/inventory/ActionInventoryCheckSelected.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/InvItem.h"
#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

ActionInventoryCheckSelected::ActionInventoryCheckSelected()
    : ActionCheck(ActionCategory::Inventory, "Check selected",
                  "Checks which item the player has selected: a given item, one of a category, or none at all.")
{}

void ActionInventoryCheckSelected::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, parameterID, invID);
    // The flag overrides whatever method is stored. It is cleared once it has been applied, so a
    // method set later is not overwritten by the next call.
    if (checkNothing)
    {
        selectedCheckMethod = SelectedCheckMethod::NoneSelected;
        checkNothing = false;
    }
}

bool ActionInventoryCheckSelected::CheckCondition()
{
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    // Without an inventory even NoneSelected answers false, although nothing can be selected then.
    if (!inventory)
        return false;
    // Looks at the current selection alone; includeLast plays no part here.
    if (selectedCheckMethod == SelectedCheckMethod::NoneSelected)
        return !InvInstance::IsValid(inventory->SelectedInstance());

    // includeLast changes which instance is read, and the tests below are the same for both.
    const std::shared_ptr<InvInstance>& instance =
        includeLast ? inventory->LastSelectedInstance() : inventory->SelectedInstance();
    // Must come before the two tests below, which dereference the instance. An empty selection
    // matches no item and no category.
    if (!InvInstance::IsValid(instance))
        return false;
    if (selectedCheckMethod == SelectedCheckMethod::SpecificItem)
        return instance->ItemID() == invID;
    // InSpecificCategory is the method left at this point, so binID is compared and invID is
    // ignored.
    return instance->GetInvItem()->binID == binID;
}

std::shared_ptr<ActionInventoryCheckSelected> ActionInventoryCheckSelected::CreateNew_SpecificItem(
    int itemID, bool includeLastSelected)
{
    auto action = std::make_shared<ActionInventoryCheckSelected>();
    action->selectedCheckMethod = SelectedCheckMethod::SpecificItem;
    action->invID = itemID;
    action->includeLast = includeLastSelected;
    return action;
}

std::shared_ptr<ActionInventoryCheckSelected> ActionInventoryCheckSelected::CreateNew_InSpecificCategory(
    int categoryID, bool includeLastSelected)
{
    auto action = std::make_shared<ActionInventoryCheckSelected>();
    action->selectedCheckMethod = SelectedCheckMethod::InSpecificCategory;
    // The category is stored in binID; invID keeps its default, which this method does not read.
    action->binID = categoryID;
    action->includeLast = includeLastSelected;
    return action;
}

std::shared_ptr<ActionInventoryCheckSelected> ActionInventoryCheckSelected::CreateNew_NoneSelected()
{
    auto action = std::make_shared<ActionInventoryCheckSelected>();
    // checkNothing need not be set, since the method alone selects this test.
    action->selectedCheckMethod = SelectedCheckMethod::NoneSelected;
    return action;
}

void ActionInventoryCheckSelected::Describe(TypeBuilder<ActionInventoryCheckSelected>& type)
{
    type.Base<ActionCheck>()
        .Field("parameterID", &ActionInventoryCheckSelected::parameterID)
        .Field("invID", &ActionInventoryCheckSelected::invID)
        .Field("binID", &ActionInventoryCheckSelected::binID)
        .Field("checkNothing", &ActionInventoryCheckSelected::checkNothing)
        .Field("includeLast", &ActionInventoryCheckSelected::includeLast)
        .Field("selectedCheckMethod", &ActionInventoryCheckSelected::selectedCheckMethod);
}
ENGINE_REGISTER(ActionInventoryCheckSelected);

} // namespace Ovix
