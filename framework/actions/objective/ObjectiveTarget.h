#pragma once

#include <memory>

namespace Ovix
{

class ObjectiveState;

/// Whose copy of an objective an objective action reads or sets: a chosen player's only for an objective kept per
/// player.
class ObjectiveTarget
{
public:
    /// `playerID` for a per-player objective with `setPlayer`, else -1 for the shared or active copy.
    static int PlayerID(int objectiveID, bool setPlayer, int playerID);
    /// The state of that player's copy (or the shared one); none when the objective is inactive.
    static std::shared_ptr<ObjectiveState> CurrentState(int objectiveID, bool setPlayer, int playerID);
};

} // namespace Ovix
