/*
 * Answers a yes-or-no question about one item in one container. AssignValues settles the item and
 * the container, and CheckCondition then reads both, so AssignValues has to come first: nothing
 * else in this class sets runtimeContainer.
 */
#include "framework/actions/container/ActionContainerCheck.h"

#include "framework/actions/container/ContainerTarget.h"
#include "framework/gameplay/Container.h"

namespace Ovix
{

ActionContainerCheck::ActionContainerCheck()
    : ActionCheck(ActionCategory::Container, "Check",
                  "Checks whether a container holds an item, or compares how many of it it holds with a number.")
{}

void ActionContainerCheck::AssignValues(const ParameterList* parameters)
{
    invID = AssignInvItemID(parameters, invParameterID, invID);
    runtimeContainer = ContainerTarget::Resolve(parameters, useActive, parameterID, constantID, container);
}

bool ActionContainerCheck::CheckCondition()
{
    // Without a container the check fails, even where a count of zero would satisfy the
    // comparison, such as "equal to 0".
    if (!runtimeContainer)
        return false;
    const int count = runtimeContainer->GetCount(invID);
    // With the default condition, EqualTo 1, a container holding three of the item fails this
    // comparison, while the plain test below would pass it.
    if (doCount)
        return ActionComparison::Compare(count, intCondition, intValue);
    return count > 0;
}

std::shared_ptr<ActionContainerCheck> ActionContainerCheck::CreateNew(Ref<Container> container, int itemID)
{
    auto action = std::make_shared<ActionContainerCheck>();
    action->container = container;
    action->invID = itemID;
    return action;
}

void ActionContainerCheck::Describe(TypeBuilder<ActionContainerCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("invParameterID", &ActionContainerCheck::invParameterID)
        .Field("invID", &ActionContainerCheck::invID)
        .Field("invNumber", &ActionContainerCheck::invNumber)
        .Field("useActive", &ActionContainerCheck::useActive)
        .Field("parameterID", &ActionContainerCheck::parameterID)
        .Field("constantID", &ActionContainerCheck::constantID)
        .Field("container", &ActionContainerCheck::container)
        .Field("doCount", &ActionContainerCheck::doCount)
        .Field("intValue", &ActionContainerCheck::intValue)
        .Field("intCondition", &ActionContainerCheck::intCondition);
}
ENGINE_REGISTER(ActionContainerCheck);

} // namespace Ovix
