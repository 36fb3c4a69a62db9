/*
 * Ties a player's prefab to an ID and manages the one instance of it that the scenes should hold.
 * Spawning first looks for a player with that ID, creates one only if none is found, and then
 * restores its saved data if the save system has any. Removal uses the same lookup without
 * creating anything. The entry also works out the starting scene and player start, and writes them
 * into the player's save data.
 */
#include "framework/characters/PlayerPrefab.h"

#include "framework/characters/Player.h"
#include "framework/core/FreeID.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SceneChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace Ovix
{

PlayerPrefab::PlayerPrefab(const std::vector<int>& idArray)
{
    // The entry made while no IDs exist yet becomes the default one and keeps the ID it was
    // declared with.
    if (idArray.empty())
    {
        isDefault = true;
        return;
    }
    ID = LowestFreeID(idArray, 0);
}

Ref<Player> PlayerPrefab::GetSceneInstance(bool spawnIfNotPresent) const
{
    // Searching before spawning keeps repeated calls from making duplicates. The result is empty
    // if nothing matches and spawning is not asked for or no prefab is set.
    for (const Ref<Player>& player : Engine::FindObjectsOfType<Player>())
        if (player->id == ID)
            return player;
    if (spawnIfNotPresent && playerOb)
        return playerOb->SpawnFromPrefab(ID);
    return {};
}

void PlayerPrefab::SpawnInScene(bool makeActivePlayer) const
{
    if (!playerOb)
        return;
    const Ref<Player> instance = GetSceneInstance(true);
    if (!instance)
        return;
    // The instance becomes the active player before its saved data is assigned below.
    if (makeActivePlayer)
        VaraZirizev::SetPlayer(instance);
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
        saveSystem && saveSystem->DoesPlayerDataExist(ID))
        saveSystem->AssignPlayerData(instance);
}

void PlayerPrefab::SpawnInScene(Ref<Engine::Scene> scene) const
{
    if (!playerOb)
        return;
    const Ref<Player> instance = GetSceneInstance(true);
    if (!instance)
        return;
    // Without a scene the instance stays where it was found or spawned, and its saved data is
    // still applied.
    if (scene)
        Engine::LifeCycle::MoveToScene(*instance->GetGameObject(), scene);
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
        saveSystem && saveSystem->DoesPlayerDataExist(ID))
        saveSystem->AssignPlayerData(instance);
}

void PlayerPrefab::RemoveFromScene() const
{
    // Passing false matters: otherwise an absent player would be spawned just to be removed.
    if (const Ref<Player> instance = GetSceneInstance(false))
        instance->RemoveFromScene();
}

int PlayerPrefab::StartingSceneIndex() const
{
    // The default entry has no scene of its own, which -1 signals. Entries are compared by
    // address, so a copy of the default entry does not count as it.
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
        if (const PlayerPrefab* defaultEntry = settings->GetDefaultPlayerPrefab(); defaultEntry == this)
            return -1;
    if (chooseSceneBy == ChooseSceneBy::Name)
    {
        const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
        return sceneChanger ? sceneChanger->NameToIndex(startingSceneName)
                            : Engine::Scenes::IndexInBuild(startingSceneName);
    }
    return startingSceneIndex;
}

void PlayerPrefab::SetStartingSceneIndex(int value)
{
    startingSceneIndex = value;
    // The mode must change along with the number, or StartingSceneIndex would go on resolving the
    // name and ignore the new value.
    chooseSceneBy = ChooseSceneBy::Number;
}

void PlayerPrefab::SetInitialPosition(PlayerData& playerData) const
{
    // The index may be -1 here, for the default entry. The player start ID is passed along even
    // when the scene's default start is chosen.
    playerData.UpdatePosition(StartingSceneIndex(),
                              useSceneDefaultPlayerStart ? TeleportPlayerStartMethod::SceneDefault
                                                         : TeleportPlayerStartMethod::EnteredHere,
                              startingPlayerStartID);
}

void PlayerPrefab::Describe(TypeBuilder<PlayerPrefab>& type)
{
    type.Field("playerOb", &PlayerPrefab::playerOb)
        .Field("ID", &PlayerPrefab::ID)
        .Field("isDefault", &PlayerPrefab::isDefault)
        .Field("startingSceneIndex", &PlayerPrefab::startingSceneIndex)
        .Field("chooseSceneBy", &PlayerPrefab::chooseSceneBy)
        .Field("startingSceneName", &PlayerPrefab::startingSceneName)
        .Field("useSceneDefaultPlayerStart", &PlayerPrefab::useSceneDefaultPlayerStart)
        .Field("startingPlayerStartID", &PlayerPrefab::startingPlayerStartID);
}

} // namespace Ovix
