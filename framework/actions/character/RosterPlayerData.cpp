/*
 * Finds the stored record of a roster player, turning away IDs without a player prefab first.
 */
#include "framework/actions/character/RosterPlayerData.h"

#include "framework/characters/Player.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

std::shared_ptr<PlayerData> RosterPlayerData::OfInactive(int playerID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (playerID < 0 || !settings || !settings->GetPlayerPrefab(playerID))
        return {};
    // The active player is turned away before the save system is asked: with player 2 active,
    // asking for 2 gives null.
    if (const Ref<Player> active = VaraZirizev::GetPlayer(); active && active->ID() == playerID)
        return {};
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem ? saveSystem->GetPlayerData(playerID) : nullptr;
}

} // namespace Ovix
