#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

struct PlayerData;

/// The stored record of a roster player who is not the active one, for the actions that change a player who is not
/// in the scene.
class RosterPlayerData
{
public:
    /// Null unless player switching is allowed, `playerID` names a roster player other than the active one, and the
    /// save system keeps a record for it.
    static std::shared_ptr<PlayerData> OfInactive(int playerID);
};

} // namespace Ovix
