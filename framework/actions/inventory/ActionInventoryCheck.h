#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

/// Branches on what the player carries: whether, or how many of, an item; or how many items in all or in a category.
class ActionInventoryCheck : public ActionCheck
{
public:
    enum class InvCheckType
    {
        CarryingSpecificItem = 0,
        NumberOfItemsCarrying = 1,
    };

    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;
    InvCheckType invCheckType = InvCheckType::CarryingSpecificItem;
    bool checkNumberInCategory = false;
    int categoryIDToCheck = 0;
    bool doCount = false;
    int intValueParameterID = -1;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;
    bool setPlayer = false;
    int playerID = 0;

    ActionInventoryCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionInventoryCheck> CreateNew_CarryingSpecificItem(int itemID);
    static std::shared_ptr<ActionInventoryCheck> CreateNew_NumberOfItemsCarrying(
        int numItems, IntCondition condition = IntCondition::EqualTo);

    static void Describe(TypeBuilder<ActionInventoryCheck>& type);

private:
    int Count() const;
};

} // namespace Ovix
