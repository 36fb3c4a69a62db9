/*
 * Decides whose copy of an objective is meant and reads its state, with CurrentState relying on
 * PlayerID for the choice.
 */
#include "framework/actions/objective/ObjectiveTarget.h"

#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/RuntimeObjectives.h"

namespace Ovix
{

int ObjectiveTarget::PlayerID(int objectiveID, bool setPlayer, int playerID)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    // All three conditions must hold: playerID 2 with setPlayer false still gives -1.
    return setPlayer && manager && manager->ObjectiveIsPerPlayer(objectiveID) ? playerID : -1;
}

std::shared_ptr<ObjectiveState> ObjectiveTarget::CurrentState(int objectiveID, bool setPlayer, int playerID)
{
    const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives();
    if (!objectives)
        return nullptr;
    // A negative target selects the lookup that takes no player.
    const int target = PlayerID(objectiveID, setPlayer, playerID);
    return target >= 0 ? objectives->GetObjectiveState(objectiveID, target)
                       : objectives->GetObjectiveState(objectiveID);
}

} // namespace Ovix
