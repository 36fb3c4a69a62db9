/*
 * Switches control from the active player to another roster entry. Run first has CheckSwitch test
 * every condition that can refuse the switch, then saves the current player's data, and only then
 * picks one of two routes. SwitchInPlace puts the new player where the old one stands, while
 * SwitchToStoredPosition takes up the new player where its own record left it, changing scene if
 * need be. Both routes move the inventory through HandOverInventory, which relies on the save made
 * in Run. AssignValues has to come before Run, since it fills the runtime player ID that all the
 * later steps read.
 */
#include "framework/actions/player/ActionPlayerSwitch.h"

#include "framework/camera/MainCamera.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/PlayerInteraction.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

ActionPlayerSwitch::ActionPlayerSwitch()
    : Action(ActionCategory::Player, "Switch", "Hands control to another player of the roster.")
{}

// Resolves the parameter-driven values, and converts older data on the way.
void ActionPlayerSwitch::AssignValues(const ParameterList* parameters)
{
    runtimePlayerID = AssignInteger(parameters, playerIDParameterID, playerID);
    // Older data expressed the in-place switch through this enum value. It is turned into the flag
    // that Run reads, and the enum is then reset so that the conversion happens once and cannot
    // override a later change to the flag.
    if (newPlayerPosition == NewPlayerPosition::ReplaceCurrentPlayer)
    {
        takeOldPlayerPosition = true;
        newPlayerPosition = NewPlayerPosition::ReplaceNPC;
    }
    runtimeOldPlayerNPC = AssignFile<NPC>(oldPlayerNPC_ID, oldPlayerNPC);
    runtimeNewPlayerNPC = AssignFile<NPC>(newPlayerNPC_ID, newPlayerNPC);
    runtimeNewPlayerMarker = AssignFile<Marker>(newPlayerMarker_ID, newPlayerMarker);
}

// Changes no player or record, so Run can simply stop on null. A returned entry also guarantees
// that a save system exists and, for an in-place switch, that there is an active player; the later
// methods use both without testing them again.
const PlayerPrefab* ActionPlayerSwitch::CheckSwitch(int& sceneIndex) const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const PlayerPrefab* entry = settings ? settings->GetPlayerPrefab(runtimePlayerID) : nullptr;
    if (!entry)
    {
        LogWarning("Cannot switch Player - no Player prefab is defined.");
        return nullptr;
    }
    // Choosing the player already in control is harmless, so it gets a plain log entry instead of
    // a warning.
    if (const Ref<Player> active = VaraZirizev::GetPlayer(); active && active->ID() == runtimePlayerID)
    {
        Log("Cannot switch Player - already controlling the desired character.");
        return nullptr;
    }
    if (!entry->playerOb)
    {
        LogWarning("Cannot switch to an empty Player - no Player prefab is defined for ID " +
                   std::to_string(runtimePlayerID) + ".");
        return nullptr;
    }
    // Refused before anything is handed over or removed, so that a refused switch changes nothing.
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem || !saveSystem->DoesPlayerDataExist(runtimePlayerID))
    {
        LogWarning("Cannot switch to Player ID " + std::to_string(runtimePlayerID) +
                   " because no save data was found for them.");
        return nullptr;
    }
    // The index is written only once save data is known to exist; on the earlier refusals the
    // caller's value stays as it was.
    sceneIndex = saveSystem->GetPlayerSceneIndex(runtimePlayerID);
    // A negative index means there is no scene to go to, which matters only when the stored
    // position is used. With a stored scene of -1 an in-place switch still goes ahead, because it
    // takes its position from the old player.
    if (!takeOldPlayerPosition && sceneIndex < 0)
    {
        LogWarning("Cannot switch to Player ID " + std::to_string(runtimePlayerID) +
                   " because their current scene index = " + std::to_string(sceneIndex) + ".");
        return nullptr;
    }
    if (takeOldPlayerPosition && !VaraZirizev::GetPlayer())
    {
        LogWarning("Cannot take the old Player's position because no Player is currently active!");
        return nullptr;
    }
    return entry;
}

// Does nothing, and logs nothing, when the settings do not allow player switching.
float ActionPlayerSwitch::Run()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow)
        return 0;
    int sceneIndex = -1;
    const PlayerPrefab* entry = CheckSwitch(sceneIndex);
    if (!entry)
        return 0;

    if (const Ref<PlayerInteraction> interaction = VaraZirizev::GetPlayerInteraction())
        interaction->StopMovingToHotspot();
    // Must precede both routes: HandOverInventory copies the items from the old player's record,
    // which would otherwise lack whatever changed since the last save. The save system needs no
    // test here because CheckSwitch returned an entry.
    VaraZirizev::GetSaveSystem()->SaveCurrentPlayerData();

    if (takeOldPlayerPosition)
        SwitchInPlace(*entry);
    else
        SwitchToStoredPosition(*entry, sceneIndex);
    return 0;
}

// Passes the old player's saved items to the new player's ID. Without an old player, or with
// `keepInventory` off, neither inventory is touched.
void ActionPlayerSwitch::HandOverInventory(Ref<Player> old) const
{
    if (!keepInventory || !old)
        return;
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    // The old player's record was just saved, so it holds the current inventory.
    if (const std::shared_ptr<PlayerData> record = saveSystem->GetPlayerData(old->ID()))
        saveSystem->AssignItemsToPlayer(record->inventoryData, runtimePlayerID);
}

// Works on the records first and spawns last: the old position is captured, written into the new
// player's record, and only then is the new player's scene instance requested.
void ActionPlayerSwitch::SwitchInPlace(const PlayerPrefab& entry) const
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const Ref<Player> old = VaraZirizev::GetPlayer();
    HandOverInventory(old);

    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    // Remembered before any player is removed or spawned, so that the view can be put back if the
    // exchange changes the camera.
    const Ref<_Camera> rememberedCamera = mainCamera ? mainCamera->attachedCamera() : Ref<_Camera>{};

    // A temporary record that carries the position across. It has to be filled while the old
    // player is still in the scene.
    PlayerData oldPosition;
    saveSystem->SavePlayerData(oldPosition, old);
    old->RemoveFromScene();
    if (const std::shared_ptr<PlayerData> newRecord = saveSystem->GetPlayerData(runtimePlayerID))
    {
        // Only the position is taken over; the rest of the new player's record stays its own.
        newRecord->CopyPosition(oldPosition);
        newRecord->UpdatePresenceInScene();
    }
    // Marks the old player as being in no scene. If the save system reports this -1 later,
    // CheckSwitch refuses to return to that player by stored position, though an in-place switch
    // remains possible.
    if (const std::shared_ptr<PlayerData> oldRecord = saveSystem->GetPlayerData(old->ID()))
        oldRecord->currentScene = -1;

    const Ref<Player> newPlayer = entry.GetSceneInstance(true);
    VaraZirizev::SetPlayer(newPlayer);
    if (newPlayer && stopNewMoving)
    {
        newPlayer->EndPath();
        newPlayer->StopFollowing();
    }
    // Restores the camera only if the exchange really changed it, and snaps so that there is no
    // visible move back.
    if (mainCamera && rememberedCamera && mainCamera->attachedCamera() != rememberedCamera)
    {
        mainCamera->SetGameCamera(rememberedCamera);
        mainCamera->SnapToAttached();
    }
}

// Handles two cases: a stored scene that is already open, where the player is swapped directly,
// and any other scene, where the save system takes over the change.
void ActionPlayerSwitch::SwitchToStoredPosition(const PlayerPrefab& entry, int sceneIndex) const
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const Ref<Player> old = VaraZirizev::GetPlayer();
    // An old player who is walking a path may finish it unless `stopOldMoving` is set; one who is
    // not pathfinding has its path ended in either case.
    if (old && (stopOldMoving || !old->IsPathfinding()))
        old->EndPath();
    HandOverInventory(old);

    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    // Open means the current main scene or a sub-scene that the scene changer holds. With current
    // scene 2 and sub-scene 5 loaded, indices 2 and 5 are swapped here, while 3 leads to a scene
    // change.
    const bool inOpenScene =
        sceneIndex == SceneChanger::CurrentSceneIndex() || (sceneChanger && sceneChanger->GetSubScene(sceneIndex));
    if (!inOpenScene)
    {
        // The scene is about to change, so the old player is halted even when `stopOldMoving` is
        // off.
        if (old)
            old->Halt();
        saveSystem->SwitchToPlayerInDifferentScene(runtimePlayerID, sceneIndex, assignScreenOverlay);
        return;
    }

    const Ref<Player> newPlayer = entry.GetSceneInstance(true);
    VaraZirizev::SetPlayer(newPlayer);
    if (!newPlayer)
        return;
    // The instance has to exist before its saved data can be applied to it. The stop below follows
    // for the same reason, so that it also ends movement which the data brought back.
    saveSystem->AssignPlayerData(newPlayer);
    if (stopNewMoving)
    {
        newPlayer->Halt();
        newPlayer->StopFollowing();
    }
    if (alwaysSnapCamera)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            mainCamera->SnapToAttached();
}

// Leaves `newPlayerPosition` at its default, so the conversion in AssignValues does not override
// the flag passed here.
std::shared_ptr<ActionPlayerSwitch> ActionPlayerSwitch::CreateNew(int newPlayerID, bool takeOldPlayerPosition,
                                                                  bool transferInventory)
{
    auto action = std::make_shared<ActionPlayerSwitch>();
    action->playerID = newPlayerID;
    action->takeOldPlayerPosition = takeOldPlayerPosition;
    action->keepInventory = transferInventory;
    return action;
}

// The strings are the names under which the fields are known to the type system, so renaming one
// affects data stored under it. `newPlayerPosition` must stay listed for AssignValues to see its
// older values.
void ActionPlayerSwitch::Describe(TypeBuilder<ActionPlayerSwitch>& type)
{
    type.Base<Action>()
        .Field("playerID", &ActionPlayerSwitch::playerID)
        .Field("playerIDParameterID", &ActionPlayerSwitch::playerIDParameterID)
        .Field("keepInventory", &ActionPlayerSwitch::keepInventory)
        .Field("alwaysSnapCamera", &ActionPlayerSwitch::alwaysSnapCamera)
        .Field("assignScreenOverlay", &ActionPlayerSwitch::assignScreenOverlay)
        .Field("stopOldMoving", &ActionPlayerSwitch::stopOldMoving)
        .Field("stopNewMoving", &ActionPlayerSwitch::stopNewMoving)
        .Field("takeOldPlayerPosition", &ActionPlayerSwitch::takeOldPlayerPosition)
        .Field("newPlayerPosition", &ActionPlayerSwitch::newPlayerPosition)
        .Field("oldPlayer", &ActionPlayerSwitch::oldPlayer)
        .Field("restorePreviousData", &ActionPlayerSwitch::restorePreviousData)
        .Field("chooseNewSceneBy", &ActionPlayerSwitch::chooseNewSceneBy)
        .Field("newPlayerScene", &ActionPlayerSwitch::newPlayerScene)
        .Field("newPlayerSceneName", &ActionPlayerSwitch::newPlayerSceneName)
        .Field("oldPlayerNPC_ID", &ActionPlayerSwitch::oldPlayerNPC_ID)
        .Field("oldPlayerNPC", &ActionPlayerSwitch::oldPlayerNPC)
        .Field("runtimeOldPlayerNPC", &ActionPlayerSwitch::runtimeOldPlayerNPC)
        .Field("newPlayerNPC_ID", &ActionPlayerSwitch::newPlayerNPC_ID)
        .Field("newPlayerNPC", &ActionPlayerSwitch::newPlayerNPC)
        .Field("runtimeNewPlayerNPC", &ActionPlayerSwitch::runtimeNewPlayerNPC)
        .Field("newPlayerMarker_ID", &ActionPlayerSwitch::newPlayerMarker_ID)
        .Field("newPlayerMarker", &ActionPlayerSwitch::newPlayerMarker)
        .Field("runtimeNewPlayerMarker", &ActionPlayerSwitch::runtimeNewPlayerMarker);
}
ENGINE_REGISTER(ActionPlayerSwitch);

} // namespace Ovix
