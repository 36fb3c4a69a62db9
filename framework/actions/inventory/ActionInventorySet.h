#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// Adds an item to the player's inventory, removes it, or puts one item in place of another.
class ActionInventorySet : public Action
{
public:
    enum class InvAction
    {
        Add = 0,
        Remove = 1,
        Replace = 2,
    };

    InvAction invAction = InvAction::Add;
    int parameterID = -1;
    int invID = 0;
    int replaceParameterID = -1;
    /// The item that Replace takes away.
    int invIDReplace = 0;
    /// Designer list positions.
    int invNumber = 0;
    int replaceInvNumber = 0;
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    bool setPlayer = false;
    int playerID = 0;
    bool addToFront = false;
    bool removeLast = false;

    ActionInventorySet();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// Acts only when it had not finished before the skip, since items have no backup to replay from.
    void Skip() override;

    static std::shared_ptr<ActionInventorySet> CreateNew_Add(int itemID, bool addToFront = false, int amountToAdd = 1,
                                                             int playerID = -1);
    static std::shared_ptr<ActionInventorySet> CreateNew_Remove(int itemID, bool removeAllInstances = true,
                                                                int amountToRemove = 1, int playerID = -1);
    static std::shared_ptr<ActionInventorySet> CreateNew_Replace(int itemIDToAdd, int itemIDToRemove,
                                                                 int amountToAdd = 1);

    static void Describe(TypeBuilder<ActionInventorySet>& type);

private:
    void Remove(int targetPlayerID);
};

} // namespace Ovix
