/*
 * Turns objective IDs or saved text into a live objective with a current state, moves it between
 * states and writes it back as text. The instance keeps the objective, found through the inventory
 * manager, and a bare state ID; the state object is looked up again from that pair on each query.
 * A change of state passes the lock check, the existence check and the test for a real change
 * before it is stored and announced.
 */
#include "framework/gameplay/ObjectiveInstance.h"

#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Objective.h"

namespace Ovix
{

namespace
{

std::shared_ptr<Objective> FindObjective(int objectiveID)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    return manager ? manager->GetObjective(objectiveID) : nullptr;
}

/// The message for a state that the objective cannot leave; none when it may.
const char* LockedStateMessage(const Objective& objective, const ObjectiveState* current)
{
    if (!current)
        return nullptr;
    if (current->stateType == ObjectiveStateType::Complete && objective.lockStateWhenComplete)
        return "Cannot update the state of completed Objective ";
    if (current->stateType == ObjectiveStateType::Fail && objective.lockStateWhenFail)
        return "Cannot update the state of failed Objective ";
    return nullptr;
}

} // namespace

ObjectiveInstance::ObjectiveInstance(int objectiveID) : ObjectiveInstance(objectiveID, 0) {}

ObjectiveInstance::ObjectiveInstance(int objectiveID, int startingStateID)
    : linkedObjective(FindObjective(objectiveID)), currentStateID(startingStateID)
{}

ObjectiveInstance::ObjectiveInstance(std::string_view saveData)
{
    // Without the manager no lookup can succeed, so the instance keeps its defaults: no objective
    // and state 0.
    if (!VaraZirizev::GetInventoryManager())
        return;
    const std::vector<std::string_view> fields = Text::Split(saveData, ':');
    if (fields.size() != 2)
        return;
    // The two fields are read independently. "3:1" gives objective 3 in state 1, while "x:1"
    // leaves the objective empty and still stores state 1.
    if (const std::optional<int> objectiveID = Text::ParseInt(fields[0]))
        linkedObjective = FindObjective(*objectiveID);
    currentStateID = Text::ParseInt(fields[1]).value_or(0);
}

std::shared_ptr<ObjectiveState> ObjectiveInstance::CurrentState() const
{
    return linkedObjective ? linkedObjective->GetState(currentStateID) : nullptr;
}

void ObjectiveInstance::SetCurrentStateID(int stateID)
{
    if (!linkedObjective)
        return;
    Objective& objective = *linkedObjective;
    // The lock is judged by the state being left, and before the existence check, so a locked
    // objective gives no warning about an unknown target state.
    if (const char* locked = LockedStateMessage(objective, CurrentState().get()))
    {
        if (stateID != currentStateID)
            OvixDebug::Log(locked + objective.Title() + " as it is locked.");
        return;
    }
    if (!objective.GetState(stateID))
    {
        OvixDebug::LogWarning("Cannot set the state of objective " + Text::FromInt(objective.ID) + " to " +
                              Text::FromInt(stateID) + " because it does not exist!");
        return;
    }
    if (stateID == currentStateID)
        return;
    // Stored before the event, so listeners that query the instance see the new state. An instance
    // that no shared pointer owns changes state without an announcement.
    currentStateID = stateID;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        if (const std::shared_ptr<ObjectiveInstance> self = weak_from_this().lock())
            events->Call_OnObjectiveUpdate(self);
}

std::string ObjectiveInstance::SaveData() const
{
    return Text::FromInt(linkedObjective ? linkedObjective->ID : -1) + ":" + Text::FromInt(currentStateID);
}

} // namespace Ovix
