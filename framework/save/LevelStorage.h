#pragma once

#include "framework/core/Vocabulary.h"
#include "framework/save/SingleLevelData.h"

#include <vector>

namespace Engine
{
class Scene;
}

namespace Ovix
{

class ConstantIDManager;
class Player;
class SceneSettings;
class SubScene;
struct MainData;
struct PlayerData;

/// Keeps the state of each scene that the player has left, one record for each scene, and moves the state of the
/// players' and the persistent objects' state components in and out of their save records. A scene's record holds its
/// remembered transforms first, parents before children, then the state of each switched-on Remember component by
/// constant ID; a restore goes in the same order, so that every object is there and placed before its components take
/// their state.
class LevelStorage final : public Component
{
public:
    /// At most one record for each scene number, in the order the scenes were first stored. The save system replaces
    /// it wholesale when a game loads.
    std::vector<SingleLevelData> allLevelData;

    /// Called once as the persistent engine starts.
    void OnInitPersistentEngine();
    void ClearAllLevelData();
    /// Removes the first record of that scene.
    void ClearLevelData(int sceneIndex);
    void ClearCurrentLevelData();
    /// Drops every script and transform entry of that ID from the current scene's record.
    void RemoveDataFromCurrentLevelData(int constantID);

    /// Null when the scene has no record; the pointer lasts until the list next changes.
    SingleLevelData* GetLevelData();
    SingleLevelData* GetLevelData(int sceneNumber);

    void StoreCurrentLevelData();
    void StoreSubSceneData(Ref<SubScene> subScene);
    /// The current scene, then each open sub-scene in the scene changer's order.
    void StoreAllOpenLevelData();
    /// Does nothing for a scene without a record.
    void ReturnCurrentLevelData();
    void ReturnSubSceneData(Ref<SubScene> subScene);

    /// Fills the record's player script data from the state components in the player's hierarchy.
    PlayerData& SavePlayerData(Ref<Player> player, PlayerData& playerData);
    void LoadPlayerData(Ref<Player> player, const PlayerData& playerData);
    /// Fills the record's persistent script data from the persistent objects' state components.
    MainData& SavePersistentData(MainData& mainData);
    void LoadPersistentData(const MainData& mainData);

    static void Describe(TypeBuilder<LevelStorage>& type);

private:
    /// No sub-scene stands for the current scene.
    void SaveSceneData(Ref<SubScene> subScene);
    void LoadSceneData(const SingleLevelData& levelData, Ref<SubScene> subScene);
    void LoadSceneSettingsReferences(const SingleLevelData& levelData, Ref<Engine::Scene> scene,
                                     Ref<SceneSettings> settings);
    /// Removes the objects whose presence the record lacks, makes again those it spawned, and places them all.
    void LoadTransformEntries(const SingleLevelData& levelData, Ref<Engine::Scene> scene, ConstantIDManager& registry);
    void LoadScriptEntries(const SingleLevelData& levelData, Ref<Engine::Scene> scene, ConstantIDManager& registry);
};

} // namespace Ovix
