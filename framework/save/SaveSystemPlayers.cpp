// The save system's records of the players: one for each player ID, made on first use, and the moves of the players
// that are not active.

#include "engine/scene/Scenes.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerPrefab.h"
#include "framework/characters/PlayerStart.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/InvCollection.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Settings that are missing count as switching not allowed. A true result therefore also tells the
// caller that the settings manager exists, and GetPlayerData and MoveInactivePlayer use it without
// a check of their own on that basis.
bool SwitchingAllowed()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

/// Sets one text of a player's record; a player without one is named in a warning.
void AssignText(const std::shared_ptr<PlayerData>& record, std::string PlayerData::*field, std::string_view text,
                std::string_view what, int playerID)
{
    if (!record)
    {
        OvixDebug::LogWarning("Cannot assign " + std::string(what) + " to Player ID = " + std::to_string(playerID) +
                              " because that player has no save record.");
        return;
    }
    (*record).*field = text;
}

// The result is a reference, either to the settings' own list or to a static empty one, so callers
// can loop without a null check. The empty list is static because a local one would be gone before
// the caller read it.
const std::vector<PlayerPrefab>& Roster()
{
    static const std::vector<PlayerPrefab> none;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings ? settings->players : none;
}

} // namespace

// The first record with the ID wins; otherwise one is made and added to the list. With switching
// allowed, the result is null for a negative ID or one the settings have no entry for. With
// switching off, an ID without a record gets one filled from the active player, so null is not
// returned there.
std::shared_ptr<PlayerData> SaveSystem::GetPlayerData(int playerID)
{
    for (const std::shared_ptr<PlayerData>& record : saveData.playerData)
        if (record && record->playerID == playerID)
            return record;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (SwitchingAllowed())
    {
        const PlayerPrefab* entry = playerID >= 0 ? settings->GetPlayerPrefab(playerID) : nullptr;
        if (!entry)
            return nullptr;
        auto record = std::make_shared<PlayerData>();
        // The player's instance in the scene is preferred as the source of the first values; the
        // entry's own playerOb stands in when there is none. With neither, the record keeps its
        // defaults apart from the ID and the initial position.
        Ref<Player> source = entry->GetSceneInstance(false);
        if (!source)
            source = entry->playerOb;
        if (source)
            source->SaveData(*record);
        // Set after SaveData, so the record is filed under the requested ID whatever the source
        // wrote there. Otherwise the next lookup could miss it and add a second record.
        record->playerID = playerID;
        // In the list before the start is placed, which may look the record up again.
        saveData.playerData.push_back(record);
        entry->SetInitialPosition(*record);
        return record;
    }

    auto record = std::make_shared<PlayerData>();
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        player->SaveData(*record);
    // The active player may have a different ID from the one asked for, so the requested ID is
    // written last here as well.
    record->playerID = playerID;
    saveData.playerData.push_back(record);
    return record;
}

// Looks without making a record, unlike GetPlayerData, so it suits callers that only want to ask.
bool SaveSystem::DoesPlayerDataExist(int playerID) const
{
    return std::any_of(
        saveData.playerData.begin(), saveData.playerData.end(),
        [&](const std::shared_ptr<PlayerData>& record) { return record && record->playerID == playerID; });
}

// A result of -1 means no record for the ID, but also a record saved while no scene was active,
// since SavePlayerData stores -1 in that case.
int SaveSystem::GetPlayerSceneIndex(int ID) const
{
    for (const std::shared_ptr<PlayerData>& record : saveData.playerData)
        if (record && record->playerID == ID)
            return record->currentScene;
    return -1;
}

void SaveSystem::SaveCurrentPlayerData()
{
    // SwitchToPlayerInDifferentScene sets the new player's ID before the scene changes. A save at
    // this stage would write the scene being left into the new player's record.
    if (_loadingGame == LoadingGame::JustSwitchingPlayer)
        return;
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (const std::shared_ptr<PlayerData> record = GetPlayerData(CurrentPlayerID()))
    {
        SavePlayerData(*record, player);
        return;
    }
    // Without a record for the current ID, the same steps run on a local one that is then dropped.
    // Effects on other objects, such as RemoveRecipes, still take place, but nothing is stored.
    PlayerData unkept;
    SavePlayerData(unkept, player);
}

// Each manager writes its own part into the record, and the part of a missing manager keeps its
// earlier value. The player writes last. Without a player, the record is turned into that of the
// empty player.
void SaveSystem::SavePlayerData(PlayerData& playerData, Ref<Player> player)
{
    const Ref<Engine::Scene> scene = Engine::Scenes::Active();
    playerData.currentScene = scene ? scene->BuildIndex() : -1;
    playerData.currentSceneName = scene ? std::string(Engine::Scenes::NameInBuild(scene->BuildIndex())) : "";
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        sceneChanger->SavePlayerData(playerData);
    if (const Ref<RuntimeInventory> runtimeInventory = VaraZirizev::GetRuntimeInventory())
    {
        // Must come before GetSaveData, so that the stored text describes the collection after the
        // removal.
        runtimeInventory->RemoveRecipes();
        playerData.inventoryData = runtimeInventory->PlayerInvCollection()->GetSaveData();
    }
    if (const Ref<RuntimeDocuments> runtimeDocuments = VaraZirizev::GetRuntimeDocuments())
        runtimeDocuments->SavePlayerDocuments(playerData);
    if (const Ref<RuntimeObjectives> runtimeObjectives = VaraZirizev::GetRuntimeObjectives())
        runtimeObjectives->SavePlayerObjectives(playerData);
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        mainCamera->SaveData(playerData);
    if (player)
    {
        player->SaveData(playerData);
        return;
    }

    // The record may have been looked up under another ID, so it is renumbered here to the empty
    // player's ID, or to -1 without settings.
    playerData.playerPortraitGraphic.clear();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    playerData.playerID = settings ? settings->GetEmptyPlayerID() : -1;
    // One record to an ID: an older record of the empty player would otherwise be found first by a load. A record
    // that is not kept replaces nothing.
    const bool kept =
        std::any_of(saveData.playerData.begin(), saveData.playerData.end(),
                    [&](const std::shared_ptr<PlayerData>& record) { return record.get() == &playerData; });
    if (kept)
        std::erase_if(saveData.playerData, [&](const std::shared_ptr<PlayerData>& record) {
            // The address test spares the record being filled, which by now has the same ID as
            // those being removed.
            return record && record.get() != &playerData && record->playerID == playerData.playerID;
        });
}

// Refreshes the records of roster players that have an instance in the scene and are not active.
// Those without an instance keep the record they already have.
void SaveSystem::SaveNonPlayerData(bool stopFollowCommands)
{
    if (!SwitchingAllowed())
        return;
    const Ref<Player> activePlayer = VaraZirizev::GetPlayer();
    for (const PlayerPrefab& entry : Roster())
    {
        if (activePlayer && entry.ID == activePlayer->id)
            continue;
        const Ref<Player> instance = entry.GetSceneInstance(false);
        if (!instance)
            continue;
        // Comes before SaveData so that the record holds the player as no longer following. With
        // the flag set and no load running, a player whose followAcrossScenes is true goes on
        // following; during a load or a player switch, that one is stopped too.
        if (stopFollowCommands && (_loadingGame != LoadingGame::No || !instance->followAcrossScenes))
            instance->StopFollowing();
        if (const std::shared_ptr<PlayerData> record = GetPlayerData(entry.ID))
            instance->SaveData(*record);
    }
}

void SaveSystem::ReturnPlayerData(const PlayerData& playerData, Ref<Player> player)
{
    if (player)
        player->LoadData(playerData);
}

void SaveSystem::ReturnCameraData(const PlayerData& playerData, bool snapCamera)
{
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        mainCamera->LoadData(playerData, snapCamera);
}

void SaveSystem::AssignPlayerData(Ref<Player> player)
{
    if (!player)
        return;
    // The loop runs over a copy of the list, so a change to the list during LoadData cannot upset
    // it, and the copied pointers keep the records alive.
    for (const std::shared_ptr<PlayerData>& record : std::vector(saveData.playerData))
        if (record && record->playerID == player->id)
        {
            // Must precede LoadData, which reads the record this call updates.
            record->UpdateFromTempPosition(player);
            player->LoadData(*record);
        }
}

// GetPlayerData makes records where needed, so roster players never saved before are handled too.
// The roster is copied so that the loop does not depend on the settings' list staying unchanged
// while players are spawned.
void SaveSystem::SpawnAllPlayers()
{
    if (!SwitchingAllowed())
        return;
    for (const PlayerPrefab& entry : std::vector(Roster()))
        if (const std::shared_ptr<PlayerData> record = GetPlayerData(entry.ID))
            record->UpdatePresenceInScene();
}

void SaveSystem::SpawnAllInactivePlayers()
{
    if (!SwitchingAllowed())
        return;
    // The current player is told apart by the stored ID, not by the active player object as in
    // SaveNonPlayerData.
    for (const PlayerPrefab& entry : std::vector(Roster()))
        if (entry.ID != CurrentPlayerID())
            if (const std::shared_ptr<PlayerData> record = GetPlayerData(entry.ID))
                record->UpdatePresenceInScene();
}

void SaveSystem::SpawnFollowingPlayers()
{
    if (!SwitchingAllowed())
        return;
    for (const PlayerPrefab& entry : std::vector(Roster()))
        if (const std::shared_ptr<PlayerData> record = GetPlayerData(entry.ID))
            record->SpawnIfFollowingActive();
}

// A missing record is made on the way, so the warning appears only when GetPlayerData refuses the
// ID.
void SaveSystem::AssignItemsToPlayer(std::string_view inventoryData, int playerID)
{
    AssignText(GetPlayerData(playerID), &PlayerData::inventoryData, inventoryData, "items", playerID);
}

// For the current player the collection comes from the runtime inventory. For others it is built
// from the text in their record, and changes to it reach that record only if they are passed back
// through AssignItemsToPlayer.
std::shared_ptr<InvCollection> SaveSystem::GetItemsFromPlayer(int playerID)
{
    if (playerID == CurrentPlayerID())
        if (const Ref<RuntimeInventory> inventory = VaraZirizev::GetRuntimeInventory())
            return inventory->PlayerInvCollection();
    std::shared_ptr<InvCollection> collection;
    // Checked first because GetPlayerData would otherwise add a record merely because someone
    // asked for the items.
    if (DoesPlayerDataExist(playerID))
        if (const std::shared_ptr<PlayerData> record = GetPlayerData(playerID))
            collection = InvCollection::LoadData(record->inventoryData);
    return collection ? collection : std::make_shared<InvCollection>();
}

void SaveSystem::AssignObjectivesToPlayer(std::string_view dataString, int playerID)
{
    AssignText(GetPlayerData(playerID), &PlayerData::playerObjectivesData, dataString, "objectives", playerID);
}

void SaveSystem::SetInitialPlayerID()
{
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        SetCurrentPlayerID(settings->GetDefaultPlayerID());
}

// The scene is checked before anything is changed. The ID and the loading state are then set ahead
// of ChangeScene, so that code running during the change already sees the new player and
// SaveCurrentPlayerData stays idle. If the change is refused, both are put back.
void SaveSystem::SwitchToPlayerInDifferentScene(int playerID, int sceneIndex, bool doOverlay)
{
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    if (!sceneChanger || !sceneChanger->CanChangeScene(sceneIndex, false))
    {
        OvixDebug::LogWarning("Cannot switch to Player ID = " + std::to_string(playerID) + " in scene " +
                              std::to_string(sceneIndex) + " because the scene cannot be opened now.");
        return;
    }
    const int previousPlayerID = CurrentPlayerID();
    SetCurrentPlayerID(playerID);
    SetLoadingGame(LoadingGame::JustSwitchingPlayer);
    if (!sceneChanger->ChangeScene(sceneIndex, true, false, doOverlay))
    {
        SetCurrentPlayerID(previousPlayerID);
        _loadingGame = LoadingGame::No;
    }
}

// The stored path is cleared first because it belongs to the old position; the presence in the
// scene is updated last, from the finished record.
void SaveSystem::MoveInactivePlayerToCurrentScene(int ID, TeleportPlayerStartMethod method,
                                                  Ref<PlayerStart> playerStart)
{
    const std::shared_ptr<PlayerData> record = InactiveRecord(ID);
    if (!record)
        return;
    record->ClearPathData();
    record->UpdatePosition(method, playerStart);
    record->UpdatePresenceInScene();
}

void SaveSystem::MoveInactivePlayer(int ID, int newSceneIndex, TeleportPlayerStartMethod method,
                                    int newPlayerStartConstantID)
{
    const std::shared_ptr<PlayerData> record = InactiveRecord(ID);
    if (!record)
        return;
    // The live instance is saved before the new position is set. In the reverse order, SaveData
    // could write the old position over the new one.
    if (const PlayerPrefab* entry = VaraZirizev::GetSettingsManager()->GetPlayerPrefab(ID))
        if (const Ref<Player> instance = entry->GetSceneInstance(false))
            instance->SaveData(*record);
    record->ClearPathData();
    record->UpdatePosition(newSceneIndex, method, newPlayerStartConstantID);
    record->UpdatePresenceInScene();
}

// Null means that switching is off, that the player is the active one, or that the ID has no
// entry. Both move methods then leave everything as it is.
std::shared_ptr<PlayerData> SaveSystem::InactiveRecord(int ID)
{
    if (!SwitchingAllowed())
        return nullptr;
    if (const Ref<Player> player = VaraZirizev::GetPlayer(); player && player->id == ID)
    {
        OvixDebug::LogWarning("Cannot update position of player " + std::to_string(ID) + " because that Player (" +
                                  player->GetGameObject()->Name() + ") is currently active!",
                              player);
        return nullptr;
    }
    return GetPlayerData(ID);
}

} // namespace Ovix
