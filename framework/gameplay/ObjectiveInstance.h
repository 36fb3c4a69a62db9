#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Ovix
{

class Objective;
class ObjectiveState;

/// A started objective and the state it is in. Held by shared pointer: the selection may outlive its place in the
/// lists, and the events hand the instance on.
class ObjectiveInstance : public std::enable_shared_from_this<ObjectiveInstance>
{
public:
    /// None when the ID is unknown or there is no inventory manager.
    std::shared_ptr<Objective> linkedObjective;
    int currentStateID = 0;

    /// The objective with that ID, in its state 0.
    explicit ObjectiveInstance(int objectiveID);
    /// The starting state is taken as given, even when the objective has no such state.
    ObjectiveInstance(int objectiveID, int startingStateID);
    /// A saved record, "objectiveID:stateID"; without an objective when it does not parse.
    explicit ObjectiveInstance(std::string_view saveData);

    const std::shared_ptr<Objective>& GetObjective() const { return linkedObjective; }
    /// The objective's state with the current ID; none when it has none.
    std::shared_ptr<ObjectiveState> CurrentState() const;
    int CurrentStateID() const { return currentStateID; }
    /// Moves to the state with that ID unless the current one is locked, announcing a change.
    void SetCurrentStateID(int stateID);
    /// "objectiveID:stateID".
    std::string SaveData() const;
};

} // namespace Ovix
