/*
 * Adds items to a container, takes out one kind of item, or empties it. AssignValues settles the
 * item, the amount, the container and any transfer target, and Run then carries out the operation
 * that containerAction selects. In a transfer, the receiving collection is called with the
 * container's contents as its source, so items are not deleted in one step and added in another.
 * Run depends on AssignValues, as both runtime containers are set only there.
 */
#include "framework/actions/container/ActionContainerSet.h"

#include "framework/actions/SkipReplay.h"

#include "framework/actions/container/ContainerTarget.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Container.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/RuntimeInventory.h"

namespace Ovix
{

ActionContainerSet::ActionContainerSet()
    : Action(ActionCategory::Container, "Add or remove",
             "Adds items to a container or removes them, optionally handing them to the player or to another "
             "container.")
{}

void ActionContainerSet::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, invParameterID, invID);
    amount = AssignInteger(parameters, amountParameterID, amount);
    runtimeContainer = ContainerTarget::Resolve(parameters, useActive, parameterID, constantID, container);

    // Adding has no destination, so the transfer settings are not looked at.
    if (containerAction == ContainerAction::Add)
        return;
    // The old flag overrides whatever containerTransfer holds, and is then cleared so that it is
    // converted only once. If it stayed on, a containerTransfer set afterwards would be replaced
    // at the next call.
    if (transferToPlayer)
    {
        containerTransfer = ContainerTransfer::TransferToPlayer;
        transferToPlayer = false;
    }
    // Looked up for this one mode only, which is also the only mode in which Destination reads it.
    if (containerTransfer == ContainerTransfer::TransferToOtherContainer)
        runtimeTransferContainer = AssignFile<Container>(parameters, transferContainerParameterID,
                                                         transferContainerConstantID, transferContainer);
}

std::shared_ptr<InvCollection> ActionContainerSet::Destination() const
{
    // Run deals with DoNotTransfer before it calls this, so a null result there means that the
    // player's inventory or the other container could not be reached.
    switch (containerTransfer)
    {
    case ContainerTransfer::DoNotTransfer: return nullptr;
    case ContainerTransfer::TransferToPlayer:
    {
        const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory();
        return inventory ? inventory->PlayerInvCollection() : nullptr;
    }
    case ContainerTransfer::TransferToOtherContainer:
        return runtimeTransferContainer ? runtimeTransferContainer->GetInvCollection() : nullptr;
    }
    // Gives a value that matches no case above the same result as having no destination.
    return nullptr;
}

float ActionContainerSet::Run()
{
    if (!runtimeContainer)
        return 0;
    // Without setAmount, one item is meant whatever the field says: an amount of 5 becomes 1. The
    // field itself is overwritten, so this must come before the switch reads it.
    if (!setAmount)
        amount = 1;
    const std::shared_ptr<InvCollection>& contents = runtimeContainer->GetInvCollection();

    switch (containerAction)
    {
    // Adding goes through the container itself, while the removals below work on its collection.
    case ContainerAction::Add: runtimeContainer->Add(invID, amount); break;
    // Two settings combine here: containerTransfer decides between deleting and handing over, and
    // removeAllInstances between the whole stock and the given amount. With five held and an
    // amount of 2, two are taken, or all five with removeAllInstances. If a transfer is wanted but
    // has no destination, nothing is taken, so the items are not lost.
    case ContainerAction::Remove:
        if (containerTransfer == ContainerTransfer::DoNotTransfer)
        {
            if (removeAllInstances)
                contents->DeleteAllOfType(invID);
            else
                contents->Delete(invID, amount);
        }
        else if (const std::shared_ptr<InvCollection> destination = Destination())
        {
            // The receiver makes the call and the source is the argument. Swapping them would pull
            // items out of the destination instead.
            if (removeAllInstances)
                destination->Transfer(invID, contents);
            else
                destination->Transfer(invID, contents, amount);
        }
        break;
    // invID, amount and removeAllInstances play no part here, as the whole contents go. A transfer
    // without a destination again leaves the container as it was.
    case ContainerAction::RemoveAll:
        if (containerTransfer == ContainerTransfer::DoNotTransfer)
            contents->DeleteAll();
        else if (const std::shared_ptr<InvCollection> destination = Destination())
            destination->TransferAll(contents);
        break;
    }
    return 0;
}

void ActionContainerSet::Skip()
{
    // A second run would change the items twice: adding 3 that had already been added would leave
    // 6.
    if (!SkipReplay::AlreadyDone(*this))
        Run();
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_Add(Ref<Container> containerToModify, int itemIDToAdd,
                                                                      int instancesToAdd)
{
    auto action = std::make_shared<ActionContainerSet>();
    action->containerAction = ContainerAction::Add;
    action->container = containerToModify;
    action->invID = itemIDToAdd;
    // Without this, Run would set the amount back to 1 and ignore instancesToAdd.
    action->setAmount = true;
    action->amount = instancesToAdd;
    return action;
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_Remove(Ref<Container> containerToModify,
                                                                         int itemIDToRemove, int instancesToRemove,
                                                                         bool transferToPlayer)
{
    auto action = std::make_shared<ActionContainerSet>();
    action->containerAction = ContainerAction::Remove;
    action->container = containerToModify;
    action->invID = itemIDToRemove;
    action->setAmount = true;
    action->amount = instancesToRemove;
    // The argument has the same name as the older member, but it sets the enum directly and leaves
    // that member false, so AssignValues has nothing to convert.
    action->containerTransfer =
        transferToPlayer ? ContainerTransfer::TransferToPlayer : ContainerTransfer::DoNotTransfer;
    return action;
}

std::shared_ptr<ActionContainerSet> ActionContainerSet::CreateNew_RemoveAll(Ref<Container> containerToModify,
                                                                            bool transferToPlayer)
{
    auto action = std::make_shared<ActionContainerSet>();
    // No item or amount is set, since RemoveAll reads neither.
    action->containerAction = ContainerAction::RemoveAll;
    action->container = containerToModify;
    action->containerTransfer =
        transferToPlayer ? ContainerTransfer::TransferToPlayer : ContainerTransfer::DoNotTransfer;
    return action;
}

void ActionContainerSet::Describe(TypeBuilder<ActionContainerSet>& type)
{
    // The runtime containers are not listed, as AssignValues finds them again. The older
    // transferToPlayer is listed so that data holding it can still be read and converted.
    type.Base<Action>()
        .Field("containerAction", &ActionContainerSet::containerAction)
        .Field("containerTransfer", &ActionContainerSet::containerTransfer)
        .Field("transferContainer", &ActionContainerSet::transferContainer)
        .Field("transferContainerConstantID", &ActionContainerSet::transferContainerConstantID)
        .Field("transferContainerParameterID", &ActionContainerSet::transferContainerParameterID)
        .Field("invParameterID", &ActionContainerSet::invParameterID)
        .Field("invID", &ActionContainerSet::invID)
        .Field("invNumber", &ActionContainerSet::invNumber)
        .Field("useActive", &ActionContainerSet::useActive)
        .Field("constantID", &ActionContainerSet::constantID)
        .Field("parameterID", &ActionContainerSet::parameterID)
        .Field("container", &ActionContainerSet::container)
        .Field("setAmount", &ActionContainerSet::setAmount)
        .Field("amountParameterID", &ActionContainerSet::amountParameterID)
        .Field("amount", &ActionContainerSet::amount)
        .Field("transferToPlayer", &ActionContainerSet::transferToPlayer)
        .Field("removeAllInstances", &ActionContainerSet::removeAllInstances);
}
ENGINE_REGISTER(ActionContainerSet);

} // namespace Ovix
