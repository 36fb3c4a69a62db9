#pragma once

#include "framework/core/Vocabulary.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ovix
{

class ObjectiveInstance;
class ObjectiveState;
enum class ObjectiveDisplayType;
enum class ObjectiveStateType;
struct MainData;
struct PlayerData;

/// The objectives and their states while the game runs. A per-player objective, while players may be switched, lives
/// in the active player's list; every other in the shared list. An objective has one instance at most; one without an
/// instance is inactive. The lists of players who are not active stay as text in their save records.
class RuntimeObjectives final : public Component
{
public:
    using Instances = std::vector<std::shared_ptr<ObjectiveInstance>>;

    /// Sets the state of the objective's instance, or starts it in that state.
    void SetObjectiveState(int objectiveID, int stateID, bool selectAfter);
    /// The last state of that type.
    void SetObjectiveState(int objectiveID, ObjectiveStateType stateType, bool selectAfter);
    /// For another player than the active one, in that player's save record.
    void SetObjectiveState(int objectiveID, int stateID, int playerID);
    std::shared_ptr<ObjectiveState> GetObjectiveState(int objectiveID) const;
    std::shared_ptr<ObjectiveState> GetObjectiveState(int objectiveID, int playerID) const;
    /// Makes the objective inactive, even from a locked state; the selection stays.
    void CancelObjective(int objectiveID);
    /// The player's instance first, then the shared one; none when inactive.
    std::shared_ptr<ObjectiveInstance> GetObjective(int objectiveID) const;
    /// The player's instances, then the shared ones.
    Instances GetObjectives() const;
    Instances GetObjectives(ObjectiveStateType stateType) const;
    Instances GetObjectives(ObjectiveDisplayType displayType) const;

    const std::shared_ptr<ObjectiveInstance>& SelectedObjective() const { return selectedObjectiveInstance; }
    /// Announces a selection that is not none.
    void SetSelectedObjective(std::shared_ptr<ObjectiveInstance> instance);
    void SelectObjective(int objectiveID);
    /// Without an event.
    void DeselectObjective() { selectedObjectiveInstance.reset(); }

    /// Both lists; the selection stays.
    void ClearAll();
    void ClearUniqueToPlayer() { playerObjectiveInstances.clear(); }
    /// When the persistent engine is set up.
    void OnInitPersistentEngine() { ClearAll(); }

    PlayerData& SavePlayerObjectives(PlayerData& playerData) const;
    void AssignPlayerObjectives(const PlayerData& playerData);
    MainData& SaveGlobalObjectives(MainData& mainData) const;
    void AssignGlobalObjectives(const MainData& mainData);

    const Instances& PlayerObjectiveInstances() const { return playerObjectiveInstances; }
    const Instances& GlobalObjectiveInstances() const { return globalObjectiveInstances; }

    /// Records "objectiveID:stateID" joined by "|".
    static std::string InstancesToText(const Instances& instances);
    /// The records of objectives that exist; others are dropped.
    static Instances InstancesFromText(std::string_view text);

    static void Describe(TypeBuilder<RuntimeObjectives>& type);

private:
    // The instances point into the inventory manager's definitions and are rebuilt whenever a game starts or loads,
    // so no field table lists them.
    Instances playerObjectiveInstances;
    Instances globalObjectiveInstances;
    std::shared_ptr<ObjectiveInstance> selectedObjectiveInstance;

    /// The list that an objective's instance belongs in.
    Instances& ListFor(int objectiveID);
    /// The instances whose current state exists and matches.
    Instances InCurrentState(const std::function<bool(const ObjectiveState&)>& matches) const;
    /// Whether the player-ID form acts on the active player's own lists.
    bool IsOwnPlayer(int objectiveID, int playerID) const;
};

} // namespace Ovix
