/*
 * Sets an objective's state for one player or for the shared or active copy, as ObjectiveTarget
 * decides, then has the player menus recalculated.
 */
#include "framework/actions/objective/ActionObjectiveSet.h"

#include "framework/actions/objective/ObjectiveTarget.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/PlayerMenus.h"

namespace Ovix
{

ActionObjectiveSet::ActionObjectiveSet()
    : Action(ActionCategory::Objective, "Set state",
             "Changes the state of an objective, which starts it when it is inactive.")
{}

float ActionObjectiveSet::Run()
{
    if (const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives())
    {
        const int target = ObjectiveTarget::PlayerID(objectiveID, setPlayer, playerID);
        // The third argument's type selects the overload: an int names a player, a bool says
        // whether to select the objective. Changing either type could silently call the other one,
        // and selectAfter has no effect on the per-player path.
        if (target >= 0)
            objectives->SetObjectiveState(objectiveID, newStateID, target);
        else
            objectives->SetObjectiveState(objectiveID, newStateID, selectAfter);
    }
    // This comes after the change so that the menus work from the new state.
    if (const Ref<PlayerMenus> menus = VaraZirizev::GetPlayerMenus())
        menus->RecalculateAll();
    return 0;
}

void ActionObjectiveSet::Describe(TypeBuilder<ActionObjectiveSet>& type)
{
    type.Base<Action>()
        .Field("objectiveID", &ActionObjectiveSet::objectiveID)
        .Field("newStateID", &ActionObjectiveSet::newStateID)
        .Field("selectAfter", &ActionObjectiveSet::selectAfter)
        .Field("playerID", &ActionObjectiveSet::playerID)
        .Field("setPlayer", &ActionObjectiveSet::setPlayer);
}
ENGINE_REGISTER(ActionObjectiveSet);

} // namespace Ovix
