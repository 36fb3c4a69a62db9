/*
 * Answers whether an object is there and active, for a list that branches on it. AssignValues
 * first settles which object is meant, from a parameter, an ID or the direct reference, and
 * CheckCondition then looks only at that result.
 */
#include "framework/actions/object/ActionObjectCheck.h"

namespace Ovix
{

ActionObjectCheck::ActionObjectCheck()
    : ActionCheck(ActionCategory::Object, "Check presence", "Checks whether an object is present and active.")
{}

void ActionObjectCheck::AssignValues(const ParameterList* parameters)
{
    runtimeGameObject = AssignFile(parameters, parameterID, constantID, gameObject);
}

bool ActionObjectCheck::CheckCondition()
{
    // The reference is tested first, so a missing object gives false.
    return runtimeGameObject && runtimeGameObject->ActiveInHierarchy();
}

std::shared_ptr<ActionObjectCheck> ActionObjectCheck::CreateNew(Ref<GameObject> objectToCheck)
{
    auto action = std::make_shared<ActionObjectCheck>();
    action->gameObject = objectToCheck;
    return action;
}

void ActionObjectCheck::Describe(TypeBuilder<ActionObjectCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("gameObject", &ActionObjectCheck::gameObject)
        .Field("parameterID", &ActionObjectCheck::parameterID)
        .Field("constantID", &ActionObjectCheck::constantID);
}
ENGINE_REGISTER(ActionObjectCheck);

} // namespace Ovix
