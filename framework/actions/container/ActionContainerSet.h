#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class Container;
class InvCollection;
enum class ContainerTransfer;

/// Puts items into a container, or takes them out: gone, to the player, or to another container.
class ActionContainerSet : public Action
{
public:
    enum class ContainerAction
    {
        Add = 0,
        Remove = 1,
        RemoveAll = 2,
    };

    ContainerAction containerAction = ContainerAction::Add;
    ContainerTransfer containerTransfer{};
    Ref<Container> transferContainer;
    int transferContainerConstantID = 0;
    int transferContainerParameterID = -1;
    Ref<Container> runtimeTransferContainer;
    int invParameterID = -1;
    int invID = 0;
    int invNumber = 0;
    bool useActive = false;
    int constantID = 0;
    int parameterID = -1;
    Ref<Container> container;
    Ref<Container> runtimeContainer;
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    /// Older data: read as TransferToPlayer.
    bool transferToPlayer = false;
    bool removeAllInstances = false;

    ActionContainerSet();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// Acts only when it had not finished before the skip, since items have no backup to replay from.
    void Skip() override;

    static std::shared_ptr<ActionContainerSet> CreateNew_Add(Ref<Container> containerToModify, int itemIDToAdd,
                                                             int instancesToAdd = 1);
    static std::shared_ptr<ActionContainerSet> CreateNew_Remove(Ref<Container> containerToModify, int itemIDToRemove,
                                                                int instancesToRemove = 1,
                                                                bool transferToPlayer = false);
    static std::shared_ptr<ActionContainerSet> CreateNew_RemoveAll(Ref<Container> containerToModify,
                                                                   bool transferToPlayer = false);

    static void Describe(TypeBuilder<ActionContainerSet>& type);

private:
    /// Where Remove and RemoveAll put what they take; none when they destroy it, or the transfer has no target.
    std::shared_ptr<InvCollection> Destination() const;
};

} // namespace Ovix
