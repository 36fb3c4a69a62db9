/*
 * Keeps the running objectives in two lists, one for the active player and one shared, and turns
 * them into text and back for save records. Lookups search the player's list before the shared
 * one. A write changes the instance it finds, or creates one in the list that ListFor picks. The
 * forms with a player ID use these lists when IsOwnPlayer says so; otherwise they parse that
 * player's record, and a write hands the new text to the save system. The selection is a separate
 * shared pointer, so an instance can be selected after it has left its list.
 */
#include "framework/gameplay/RuntimeObjectives.h"

#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Null entries and instances without a linked objective never match, so callers can tell a miss by
// the null result alone.
std::shared_ptr<ObjectiveInstance> FirstOf(const RuntimeObjectives::Instances& instances, int objectiveID)
{
    for (const std::shared_ptr<ObjectiveInstance>& instance : instances)
        if (instance && instance->linkedObjective && instance->linkedObjective->ID == objectiveID)
            return instance;
    return nullptr;
}

bool RemoveFirstOf(RuntimeObjectives::Instances& instances, int objectiveID)
{
    // On a miss FirstOf returns null, and the search then looks for a null entry. The lists are
    // only ever given newly made instances, so it runs to the end and nothing is erased.
    const auto found = std::find(instances.begin(), instances.end(), FirstOf(instances, objectiveID));
    if (found == instances.end())
        return false;
    instances.erase(found);
    return true;
}

void AnnounceUpdate(const std::shared_ptr<ObjectiveInstance>& instance)
{
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnObjectiveUpdate(instance);
}

} // namespace

void RuntimeObjectives::SetObjectiveState(int objectiveID, int stateID, bool selectAfter)
{
    // An instance in either list is changed in place, so the selection and other holders of the
    // same pointer see the new state.
    if (const std::shared_ptr<ObjectiveInstance> instance = GetObjective(objectiveID))
    {
        instance->SetCurrentStateID(stateID);
        if (selectAfter)
            SetSelectedObjective(instance);
        return;
    }

    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    // The definition is checked before anything is created, so an unknown ID never enters a list.
    if (!manager || !manager->GetObjective(objectiveID))
    {
        OvixDebug::LogWarning("Cannot set the state of objective " + Text::FromInt(objectiveID) +
                              " because that ID does not exist!");
        return;
    }
    const auto instance = std::make_shared<ObjectiveInstance>(objectiveID, stateID);
    // Added before the events go out, so that a handler which calls GetObjective finds it.
    ListFor(objectiveID).push_back(instance);
    if (selectAfter)
        SetSelectedObjective(instance);
    AnnounceUpdate(instance);
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, ObjectiveStateType stateType, bool selectAfter)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    const std::shared_ptr<Objective> objective = manager ? manager->GetObjective(objectiveID) : nullptr;
    if (!objective)
        return;
    // The search runs from the back: if states 1 and 2 both have the type, state 2 is set. With no
    // state of that type nothing changes.
    const auto last = std::find_if(objective->states.rbegin(), objective->states.rend(),
                                   [&](const auto& state) { return state && state->stateType == stateType; });
    if (last != objective->states.rend())
        SetObjectiveState(objectiveID, (*last)->ID, selectAfter);
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, int stateID, int playerID)
{
    if (IsOwnPlayer(objectiveID, playerID))
    {
        // The bool selects the overload that works on the live lists. An int as third argument
        // would select this overload again.
        SetObjectiveState(objectiveID, stateID, false);
        return;
    }

    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const std::shared_ptr<PlayerData> record = saveSystem ? saveSystem->GetPlayerData(playerID) : nullptr;
    if (!record)
        return;
    // These instances are built from the text and are separate from the live lists, so a change
    // counts only once it is written back below.
    Instances instances = InstancesFromText(record->playerObjectivesData);
    if (const std::shared_ptr<ObjectiveInstance> instance = FirstOf(instances, objectiveID))
        instance->SetCurrentStateID(stateID);
    else
    {
        auto added = std::make_shared<ObjectiveInstance>(objectiveID, stateID);
        // An objective without a definition ends the call here, before the save, and the record
        // stays as it was.
        if (!added->linkedObjective)
            return;
        instances.push_back(std::move(added));
    }
    // The whole text is replaced. A record of "3:1" in which objective 5 is started in state 2
    // becomes "3:1|5:2".
    saveSystem->AssignObjectivesToPlayer(InstancesToText(instances), playerID);
}

std::shared_ptr<ObjectiveState> RuntimeObjectives::GetObjectiveState(int objectiveID) const
{
    const std::shared_ptr<ObjectiveInstance> instance = GetObjective(objectiveID);
    return instance ? instance->CurrentState() : nullptr;
}

std::shared_ptr<ObjectiveState> RuntimeObjectives::GetObjectiveState(int objectiveID, int playerID) const
{
    if (IsOwnPlayer(objectiveID, playerID))
        return GetObjectiveState(objectiveID);
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const std::shared_ptr<PlayerData> record = saveSystem ? saveSystem->GetPlayerData(playerID) : nullptr;
    if (!record)
        return nullptr;
    // The parsed list is a temporary that goes away after this statement; the returned shared
    // pointer keeps the instance alive for the next line.
    const std::shared_ptr<ObjectiveInstance> instance =
        FirstOf(InstancesFromText(record->playerObjectivesData), objectiveID);
    return instance ? instance->CurrentState() : nullptr;
}

void RuntimeObjectives::CancelObjective(int objectiveID)
{
    // The shared list is tried only when the player's list had no match, so one call removes one
    // instance at most.
    if (!RemoveFirstOf(playerObjectiveInstances, objectiveID))
        RemoveFirstOf(globalObjectiveInstances, objectiveID);
}

std::shared_ptr<ObjectiveInstance> RuntimeObjectives::GetObjective(int objectiveID) const
{
    if (std::shared_ptr<ObjectiveInstance> own = FirstOf(playerObjectiveInstances, objectiveID))
        return own;
    return FirstOf(globalObjectiveInstances, objectiveID);
}

RuntimeObjectives::Instances RuntimeObjectives::GetObjectives() const
{
    // The caller gets its own list but the same instances: erasing from the list changes nothing
    // here, while setting a state does.
    Instances all = playerObjectiveInstances;
    all.insert(all.end(), globalObjectiveInstances.begin(), globalObjectiveInstances.end());
    return all;
}

RuntimeObjectives::Instances RuntimeObjectives::GetObjectives(ObjectiveStateType stateType) const
{
    return InCurrentState([&](const ObjectiveState& state) { return state.stateType == stateType; });
}

RuntimeObjectives::Instances RuntimeObjectives::GetObjectives(ObjectiveDisplayType displayType) const
{
    return InCurrentState([&](const ObjectiveState& state) { return state.DisplayTypeMatches(displayType); });
}

RuntimeObjectives::Instances RuntimeObjectives::InCurrentState(
    const std::function<bool(const ObjectiveState&)>& matches) const
{
    Instances matching = GetObjectives();
    // Filters the copy, so the stored lists stay whole and the order remains player first, then
    // shared. The null check on the state lets the predicates take a reference.
    std::erase_if(matching, [&](const std::shared_ptr<ObjectiveInstance>& instance) {
        const std::shared_ptr<ObjectiveState> state = instance ? instance->CurrentState() : nullptr;
        return !state || !matches(*state);
    });
    return matching;
}

void RuntimeObjectives::SetSelectedObjective(std::shared_ptr<ObjectiveInstance> instance)
{
    // Stored before the event, so a handler that reads SelectedObjective gets the new one.
    selectedObjectiveInstance = std::move(instance);
    if (!selectedObjectiveInstance)
        return;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnObjectiveSelect(selectedObjectiveInstance);
}

void RuntimeObjectives::SelectObjective(int objectiveID)
{
    // An inactive objective yields null here, which clears the selection without an event.
    SetSelectedObjective(GetObjective(objectiveID));
}

void RuntimeObjectives::ClearAll()
{
    playerObjectiveInstances.clear();
    globalObjectiveInstances.clear();
}

PlayerData& RuntimeObjectives::SavePlayerObjectives(PlayerData& playerData) const
{
    playerData.playerObjectivesData = InstancesToText(playerObjectiveInstances);
    return playerData;
}

void RuntimeObjectives::AssignPlayerObjectives(const PlayerData& playerData)
{
    // The selection may belong to the list about to be replaced, so it is dropped first, even when
    // it came from the shared list.
    selectedObjectiveInstance.reset();
    playerObjectiveInstances = InstancesFromText(playerData.playerObjectivesData);
}

MainData& RuntimeObjectives::SaveGlobalObjectives(MainData& mainData) const
{
    mainData.globalObjectivesData = InstancesToText(globalObjectiveInstances);
    return mainData;
}

void RuntimeObjectives::AssignGlobalObjectives(const MainData& mainData)
{
    // This also drops a selection made after the player's objectives were assigned, so select only
    // once both lists are loaded.
    selectedObjectiveInstance.reset();
    globalObjectiveInstances = InstancesFromText(mainData.globalObjectivesData);
}

std::string RuntimeObjectives::InstancesToText(const Instances& instances)
{
    std::string text;
    for (const std::shared_ptr<ObjectiveInstance>& instance : instances)
    {
        if (!instance || !instance->linkedObjective)
            continue;
        // The test is on the text and not on the position, so a skipped first entry leaves no
        // leading separator.
        if (!text.empty())
            text += '|';
        text += instance->SaveData();
    }
    return text;
}

RuntimeObjectives::Instances RuntimeObjectives::InstancesFromText(std::string_view text)
{
    Instances instances;
    if (text.empty())
        return instances;
    for (const std::string_view record : Text::Split(text, '|'))
    {
        auto instance = std::make_shared<ObjectiveInstance>(record);
        if (instance->linkedObjective)
            instances.push_back(std::move(instance));
    }
    return instances;
}

RuntimeObjectives::Instances& RuntimeObjectives::ListFor(int objectiveID)
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    // Without an inventory manager the shared list is used. The choice is made only when an
    // instance is created; later calls find it in whichever list holds it.
    return manager && manager->ObjectiveIsPerPlayer(objectiveID) ? playerObjectiveInstances : globalObjectiveInstances;
}

bool RuntimeObjectives::IsOwnPlayer(int objectiveID, int playerID) const
{
    const Ref<InventoryManager> manager = VaraZirizev::GetInventoryManager();
    // A shared objective has the same state for all players, so the ID does not matter, and a
    // negative ID stands for the active player. With player 2 active and a per-player objective,
    // IDs 2 and -1 give true and 5 gives false.
    if (!manager || !manager->ObjectiveIsPerPlayer(objectiveID) || playerID < 0)
        return true;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    // With no active player the answer is false, and the caller turns to the save record.
    return player && player->ID() == playerID;
}

void RuntimeObjectives::Describe(TypeBuilder<RuntimeObjectives>&) {}
ENGINE_REGISTER(RuntimeObjectives);

} // namespace Ovix
