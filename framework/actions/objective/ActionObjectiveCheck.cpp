/*
 * Picks an output from the place that the objective's current state holds in its list of states.
 * End fetches the objective from the inventory manager and the state through ObjectiveTarget, then
 * passes the resulting index to ProcessResult.
 */
#include "framework/actions/objective/ActionObjectiveCheck.h"

#include "framework/actions/objective/ObjectiveTarget.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveState.h"

#include <algorithm>

namespace Ovix
{

ActionObjectiveCheck::ActionObjectiveCheck()
    : ActionCheckMultiple(ActionCategory::Objective, "Check state",
                          "Branches on the state an objective is in: the first output while it is inactive, then one "
                          "for each of its states in order.")
{}

ActionEnd ActionObjectiveCheck::End(const ActionSteps& actions)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const std::shared_ptr<Objective> objective = manager ? manager->GetObjective(objectiveID) : nullptr;
    // With fewer than two endings there is nothing to branch between, so the action ends with a
    // stop, as it does for an unknown objective.
    if (endings.size() < 2 || !objective)
        return GenerateStopActionEnd();

    const std::shared_ptr<ObjectiveState> state = ObjectiveTarget::CurrentState(objectiveID, setPlayer, playerID);
    if (!state)
        return ProcessResult(0, actions);
    // This compares pointers, so it finds the very same state object, not one with equal contents.
    const auto found = std::find(objective->states.begin(), objective->states.end(), state);
    if (found == objective->states.end())
        return ProcessResult(0, actions);
    // Output 0 is taken by the inactive case, so the state at index 2 leads to output 3.
    return ProcessResult(1 + static_cast<int>(found - objective->states.begin()), actions);
}

void ActionObjectiveCheck::Describe(TypeBuilder<ActionObjectiveCheck>& type)
{
    type.Base<ActionCheckMultiple>()
        .Field("objectiveID", &ActionObjectiveCheck::objectiveID)
        .Field("playerID", &ActionObjectiveCheck::playerID)
        .Field("setPlayer", &ActionObjectiveCheck::setPlayer);
}
ENGINE_REGISTER(ActionObjectiveCheck);

} // namespace Ovix
