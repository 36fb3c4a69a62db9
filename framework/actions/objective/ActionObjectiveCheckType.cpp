/*
 * Branches on the type of an objective's current state, which End gets through ObjectiveTarget and
 * turns directly into an output number.
 */
#include "framework/actions/objective/ActionObjectiveCheckType.h"

#include "framework/actions/objective/ObjectiveTarget.h"
#include "framework/gameplay/ObjectiveState.h"

namespace Ovix
{

ActionObjectiveCheckType::ActionObjectiveCheckType()
    : ActionCheckMultiple(ActionCategory::Objective, "Check state type",
                          "Branches on the type of an objective's state: inactive, active, complete or failed.")
{}

ActionEnd ActionObjectiveCheckType::End(const ActionSteps& actions)
{
    const std::shared_ptr<ObjectiveState> state = ObjectiveTarget::CurrentState(objectiveID, setPlayer, playerID);
    // The enum's number is the output index, so a type with value 2 takes output 2. Renumbering
    // ObjectiveStateType's values would redirect existing branches. Having no state gives 0.
    return ProcessResult(state ? static_cast<int>(state->stateType) : 0, actions);
}

void ActionObjectiveCheckType::Describe(TypeBuilder<ActionObjectiveCheckType>& type)
{
    type.Base<ActionCheckMultiple>()
        .Field("objectiveID", &ActionObjectiveCheckType::objectiveID)
        .Field("playerID", &ActionObjectiveCheckType::playerID)
        .Field("setPlayer", &ActionObjectiveCheckType::setPlayer);
}
ENGINE_REGISTER(ActionObjectiveCheckType);

} // namespace Ovix
