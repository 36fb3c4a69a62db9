/*
 * Declares a check whose settings say which container to look in, which item to count and how to
 * judge the count.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

class Container;

/// Branches on whether a container holds an item, or on how many of it.
class ActionContainerCheck : public ActionCheck
{
public:
    int invParameterID = -1;
    int invID = 0;
    int invNumber = 0;
    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    Ref<Container> container;
    Ref<Container> runtimeContainer;
    // When this is off, one or more of the item is enough, and intValue and intCondition have no
    // effect on the result.
    bool doCount = false;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;

    ActionContainerCheck();

    void AssignValues(const ParameterList* parameters) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionContainerCheck> CreateNew(Ref<Container> container, int itemID);

    static void Describe(TypeBuilder<ActionContainerCheck>& type);
};

} // namespace Ovix
