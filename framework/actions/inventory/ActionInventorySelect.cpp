/*
 * Changes which item the player has selected, adding the item to the inventory first if the carry
 * condition asks for it. AssignValues settles the item ID, and Run either deselects or, if the
 * settings allow selecting, follows one of three carry conditions. Skip does the same work through
 * Run, unless SkipReplay reports that it is already done.
 */
#include "framework/actions/inventory/ActionInventorySelect.h"

#include "framework/actions/SkipReplay.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Button.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/InvInstance.h"
#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

ActionInventorySelect::ActionInventorySelect()
    : Action(ActionCategory::Inventory, "Select",
             "Selects an item for the player to use or give, adding it to the inventory first if asked, or "
             "deselects the item that is selected.")
{}

void ActionInventorySelect::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, parameterID, invID);
}

float ActionInventorySelect::Run()
{
    // The flag overrides carryCondition and is then cleared, so the change lasts: later runs use
    // AddIfNotCarrying without the flag.
    if (giveToPlayer)
    {
        carryCondition = CarryCondition::AddIfNotCarrying;
        giveToPlayer = false;
    }
    const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
    if (!inventory)
        return 0;
    // Comes before the settings check, so an item can be deselected even where selecting is not
    // allowed.
    if (selectType == InventorySelectType::DeselectActive)
    {
        inventory->SetNull();
        return 0;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Stops before the carry conditions, so when selecting is not allowed no item is added either.
    if (!settings || !settings->CanSelectItems(true))
        return 0;

    const std::shared_ptr<InvCollection>& carried = inventory->PlayerInvCollection();
    switch (carryCondition)
    {
    case CarryCondition::OnlyIfCarrying:
        // An item that is not carried leaves the present selection as it was.
        if (carried->Contains(invID))
            inventory->SelectItemByID(invID, selectItemMode);
        break;
    case CarryCondition::AddIfNotCarrying:
        // A carried item is selected as it is, so running the action repeatedly does not pile up
        // copies. Otherwise one is added, and the instance that AddToEnd returns is selected, not
        // the one passed in. If it returns null, nothing is selected.
        if (carried->Contains(invID))
            inventory->SelectItemByID(invID, selectItemMode);
        else if (const std::shared_ptr<InvInstance> added = carried->AddToEnd(std::make_shared<InvInstance>(invID, 1)))
            inventory->SelectItem(added, selectItemMode);
        break;
    // Does not look in the carried collection first, and passes true as an extra argument that the
    // two cases above leave out.
    case CarryCondition::IgnoreCurrentInventory: inventory->SelectItemByID(invID, selectItemMode, true); break;
    }
    return 0;
}

void ActionInventorySelect::Skip()
{
    // AlreadyDone is asked first because Run can add an item as well as select one.
    if (!SkipReplay::AlreadyDone(*this))
        Run();
}

std::shared_ptr<ActionInventorySelect> ActionInventorySelect::CreateNew_Select(int itemID, bool addIfNotCarrying,
                                                                               SelectItemMode selectItemMode)
{
    auto action = std::make_shared<ActionInventorySelect>();
    action->selectType = InventorySelectType::SelectItem;
    action->invID = itemID;
    // The bool covers two of the three conditions; for IgnoreCurrentInventory the caller must set
    // carryCondition on the returned action.
    action->carryCondition = addIfNotCarrying ? CarryCondition::AddIfNotCarrying : CarryCondition::OnlyIfCarrying;
    action->selectItemMode = selectItemMode;
    return action;
}

std::shared_ptr<ActionInventorySelect> ActionInventorySelect::CreateNew_DeselectActive()
{
    auto action = std::make_shared<ActionInventorySelect>();
    // invID and carryCondition keep their defaults, as Run returns before reading them.
    action->selectType = InventorySelectType::DeselectActive;
    return action;
}

void ActionInventorySelect::Describe(TypeBuilder<ActionInventorySelect>& type)
{
    type.Base<Action>()
        .Field("selectType", &ActionInventorySelect::selectType)
        .Field("selectItemMode", &ActionInventorySelect::selectItemMode)
        .Field("carryCondition", &ActionInventorySelect::carryCondition)
        .Field("giveToPlayer", &ActionInventorySelect::giveToPlayer)
        .Field("parameterID", &ActionInventorySelect::parameterID)
        .Field("invID", &ActionInventorySelect::invID)
        .Field("invNumber", &ActionInventorySelect::invNumber);
}
ENGINE_REGISTER(ActionInventorySelect);

} // namespace Ovix
