/*
 * Settles which player an inventory action works on, with -1 standing for the active player both
 * in what PlayerID returns and in what IsOtherPlayer accepts.
 */
#include "framework/actions/inventory/InventoryTarget.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

int InventoryTarget::PlayerID(bool setPlayer, int playerID)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (setPlayer && settings && settings->playerSwitching == PlayerSwitching::Allow && !settings->shareInventory)
        return playerID;
    return -1;
}

bool InventoryTarget::IsOtherPlayer(int playerID)
{
    if (playerID < 0)
        return false;
    // Without a save system the answer is false, so callers use the active player's items.
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    return saveSystem && saveSystem->CurrentPlayerID() != playerID;
}

} // namespace Ovix
