/*
 * Keeps a record of state for each stored scene, filled from the scene's live components and later
 * put back into them. Storing gathers transforms, component texts, action lists, settings
 * references as constant IDs, and local variables, then overwrites the scene's record or appends
 * one. Restoring works from a copy and runs in a fixed order: action lists, settings references,
 * transforms, component texts, local variables. Player and persistent state take a separate path,
 * into records that the caller passes in. Throughout the private methods a null sub-scene stands
 * for the active scene.
 */
#include "framework/save/LevelStorage.h"

#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/characters/FollowTintMap.h"
#include "framework/characters/NavigationMesh.h"
#include "framework/characters/Player.h"
#include "framework/characters/PlayerStart.h"
#include "framework/characters/SortingMap.h"
#include "framework/characters/TintMap.h"
#include "framework/core/AssetLoader.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesString.h"
#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SceneChanger.h"
#include "framework/save/Serializer.h"
#include "framework/save/SubScene.h"
#include "framework/save/TemplateIndex.h"
#include "framework/save/remember/Remember.h"
#include "framework/save/remember/RememberTransform.h"

#include "engine/scene/Scenes.h"

#include <algorithm>
#include <unordered_map>

namespace Ovix
{

namespace
{

/// The scene that a record stands for, and the framework components of that scene that the record holds.
struct SceneContext
{
    Ref<Engine::Scene> scene;
    // Stays -1 when there is no active scene.
    int sceneNumber = -1;
    Ref<SceneSettings> sceneSettings;
    Ref<LocalVariables> localVariables;
};

// A sub-scene supplies its own scene, number, settings and variables. Without one, the scene is
// the active one and the settings and variables come from VaraZirizev, so the parts belong
// together in both cases.
SceneContext ContextOf(Ref<SubScene> subScene)
{
    SceneContext context;
    if (subScene)
    {
        context.scene = subScene->GetGameObject()->GetScene();
        context.sceneNumber = subScene->SceneIndex();
        context.sceneSettings = subScene->GetSceneSettings();
        context.localVariables = subScene->GetLocalVariables();
        return context;
    }
    context.scene = Engine::Scenes::Active();
    context.sceneNumber = context.scene ? context.scene->BuildIndex() : -1;
    context.sceneSettings = VaraZirizev::GetSceneSettings();
    context.localVariables = VaraZirizev::GetLocalVariables();
    return context;
}

// Null when there is no state handler; callers then skip the work that looks components up by ID.
// The registry belongs to the handler, so each operation fetches it afresh instead of keeping the
// pointer.
ConstantIDManager* IDRegistry()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    return stateHandler ? &stateHandler->GetConstantIDManager() : nullptr;
}

void WarnUnnumbered(const Component& component)
{
    OvixDebug::LogWarning("GameObject " + component.GetGameObject()->Name() +
                              " was not saved because its ConstantID has not been set!",
                          component.GetGameObject());
}

/// Switched on and on an active object, also while its scene is still waking, as a sub-scene is when its marker
/// registers.
bool SwitchedOn(const Component& component)
{
    return component.Enabled() && component.GetGameObject()->ActiveInHierarchy();
}

/// How far below its scene's root an object stands.
int Depth(const Component& component)
{
    // A root object gives 0, its child 1 and its grandchild 2.
    int depth = 0;
    for (Ref<Transform> parent = component.GetTransform()->Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

/// While sub-scenes are open, only in that scene.
template <class T>
Ref<T> FindInScene(ConstantIDManager& registry, Ref<Engine::Scene> scene, int constantID)
{
    return registry.GetComponent<T>(constantID, scene, false);
}

// Gives 0 for an empty reference, the same value that marks a component whose ID has not been set.
template <class T>
int ConstantIDOf(const Ref<T>& reference)
{
    return reference ? Serializer::GetConstantID(reference->GetGameObject(), false) : 0;
}

/// The state texts of the components given, for a player's or the persistent record: each needs its ID, and needs to
/// be kept when its object becomes a template.
std::vector<ScriptData> RetainedScriptData(const std::vector<Ref<Remember>>& components)
{
    // Components that fail either test are left out with a warning, and the rest are still saved.
    // Unlike the scene's script entries, these are not tested here for being switched on.
    std::vector<ScriptData> entries;
    for (const Ref<Remember>& remember : components)
    {
        if (remember->GetConstantID() == 0)
            WarnUnnumbered(*remember);
        else if (!remember->retainInPrefab)
            OvixDebug::LogWarning("Could not save GameObject " + remember->GetGameObject()->Name() +
                                      " because 'Retain in prefab?' is not checked!",
                                  remember->GetGameObject());
        else
            entries.emplace_back(remember->GetConstantID(), remember->SaveData());
    }
    return entries;
}

// An ID may be shared, so each text is offered to every component that has it, not just the first.
// The list is held across the LoadData calls, so each reference is tested again before use.
void LoadRetainedScriptData(const std::vector<ScriptData>& entries, const std::vector<Ref<Remember>>& components)
{
    for (const ScriptData& entry : entries)
    {
        if (entry.data.empty())
            continue;
        for (const Ref<Remember>& remember : components)
            if (remember && remember->GetConstantID() == entry.objectID)
                remember->LoadData(entry.data);
    }
}

// Without a player the list is empty: saving then clears the record's player data, and loading
// restores no component.
std::vector<Ref<Remember>> PlayerComponents(Ref<Player> player)
{
    if (!player)
        return {};
    return player->GetGameObject()->GetComponentsInChildren<Remember>();
}

} // namespace

void LevelStorage::OnInitPersistentEngine()
{
    ClearAllLevelData();
}

void LevelStorage::ClearAllLevelData()
{
    allLevelData = {};
}

void LevelStorage::ClearLevelData(int sceneIndex)
{
    // A number without a record leaves the list as it is. Erasing moves the later records down, so
    // pointers obtained from GetLevelData must not be used afterwards.
    const auto found =
        std::find_if(allLevelData.begin(), allLevelData.end(),
                     [sceneIndex](const SingleLevelData& level) { return level.sceneNumber == sceneIndex; });
    if (found != allLevelData.end())
        allLevelData.erase(found);
}

void LevelStorage::ClearCurrentLevelData()
{
    ClearLevelData(ContextOf({}).sceneNumber);
}

void LevelStorage::RemoveDataFromCurrentLevelData(int constantID)
{
    // Does nothing while the current scene has no record, and does not touch the live object.
    if (SingleLevelData* levelData = GetLevelData())
        levelData->RemoveDataForID(constantID);
}

SingleLevelData* LevelStorage::GetLevelData()
{
    return GetLevelData(ContextOf({}).sceneNumber);
}

SingleLevelData* LevelStorage::GetLevelData(int sceneNumber)
{
    for (SingleLevelData& levelData : allLevelData)
        if (levelData.sceneNumber == sceneNumber)
            return &levelData;
    return nullptr;
}

void LevelStorage::StoreCurrentLevelData()
{
    SaveSceneData({});
}

// SaveSceneData would take null for the active scene, so a missing sub-scene is turned away here.
void LevelStorage::StoreSubSceneData(Ref<SubScene> subScene)
{
    if (subScene)
        SaveSceneData(subScene);
}

void LevelStorage::StoreAllOpenLevelData()
{
    SaveSceneData({});
    // Without a scene changer only the active scene is stored.
    if (const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger())
        for (const Ref<SubScene>& subScene : sceneChanger->SubScenes())
            StoreSubSceneData(subScene);
}

void LevelStorage::ReturnCurrentLevelData()
{
    const SingleLevelData* levelData = GetLevelData();
    if (!levelData)
        return;
    // A copy: what a restored component runs may store scenes, which moves the records.
    LoadSceneData(SingleLevelData(*levelData), {});
    AssetLoader::UnloadAssets();
}

void LevelStorage::ReturnSubSceneData(Ref<SubScene> subScene)
{
    // As in storing, null has to stop here, or the active scene's record would be looked up and
    // restored instead.
    if (!subScene)
        return;
    const SingleLevelData* levelData = GetLevelData(ContextOf(subScene).sceneNumber);
    if (!levelData)
        return;
    LoadSceneData(SingleLevelData(*levelData), subScene);
    AssetLoader::UnloadAssets();
}

PlayerData& LevelStorage::SavePlayerData(Ref<Player> player, PlayerData& playerData)
{
    // The list is replaced whole, so no entry from an earlier save lingers. The record returned is
    // the one passed in.
    playerData.playerScriptData = RetainedScriptData(PlayerComponents(player));
    return playerData;
}

void LevelStorage::LoadPlayerData(Ref<Player> player, const PlayerData& playerData)
{
    LoadRetainedScriptData(playerData.playerScriptData, PlayerComponents(player));
    AssetLoader::UnloadAssets();
}

MainData& LevelStorage::SavePersistentData(MainData& mainData)
{
    ConstantIDManager* registry = IDRegistry();
    // Without a registry the list is emptied rather than left with its former entries.
    mainData.persistentScriptData = registry
                                        ? RetainedScriptData(registry->GetPersistentButNotPlayerComponents<Remember>())
                                        : std::vector<ScriptData>();
    return mainData;
}

void LevelStorage::LoadPersistentData(const MainData& mainData)
{
    if (ConstantIDManager* registry = IDRegistry())
        LoadRetainedScriptData(mainData.persistentScriptData,
                               registry->GetPersistentButNotPlayerComponents<Remember>());
    AssetLoader::UnloadAssets();
}

// The record is built aside and reaches the list only at the end, so the scene's earlier record
// stays in place while the components save. If there is no registry, the new record still replaces
// the old one, with lists, settings and variables but no transform or script entries.
void LevelStorage::SaveSceneData(Ref<SubScene> subScene)
{
    ConstantIDManager* registry = IDRegistry();
    const SceneContext context = ContextOf(subScene);
    SingleLevelData levelData;
    levelData.sceneNumber = context.sceneNumber;

    if (registry)
    {
        // Parents first, so that a restored child placed in world space is not moved again by its parent, and a
        // spawned parent exists before its children look for it.
        std::vector<std::pair<int, Ref<RememberTransform>>> transforms;
        for (const Ref<RememberTransform>& transform : registry->GetComponents<RememberTransform>(context.scene))
            transforms.emplace_back(Depth(*transform), transform);
        // Sorts by depth alone; being stable, it leaves objects of equal depth in the registry's
        // order. Depths 2, 0, 1, 0 become 0, 0, 1, 2, with the two roots in the order they came.
        std::stable_sort(transforms.begin(), transforms.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, transform] : transforms)
        {
            if (transform->GetConstantID() == 0)
                WarnUnnumbered(*transform);
            else
                levelData.allTransformData.push_back(transform->SaveTransformData());
        }

        for (const Ref<Remember>& remember : registry->GetComponents<Remember>(context.scene))
        {
            // A switched-off component leaves no entry and so gets nothing back on a restore. The
            // transform loop above has no such test, because there a missing entry can have its
            // object removed when the scene is restored.
            if (!SwitchedOn(*remember))
                continue;
            if (remember->GetConstantID() == 0)
                WarnUnnumbered(*remember);
            else
                levelData.allScriptData.emplace_back(remember->GetConstantID(), remember->SaveData());
        }
    }

    if (const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager())
        levelData.activeLists = actionListManager->GetSaveData(subScene);

    if (const Ref<SceneSettings>& settings = context.sceneSettings)
    {
        // The record holds IDs in place of references, and a restore looks them up in the scene as
        // it then is. An unset reference is stored as 0.
        levelData.navMesh = ConstantIDOf(settings->navMesh);
        levelData.playerStart = ConstantIDOf(settings->defaultPlayerStart);
        levelData.sortingMap = ConstantIDOf(settings->sortingMap);
        levelData.onLoadCutscene = ConstantIDOf(settings->cutsceneOnLoad);
        levelData.onStartCutscene = ConstantIDOf(settings->cutsceneOnStart);
        levelData.tintMap = ConstantIDOf(settings->tintMap);
    }

    if (context.localVariables)
        levelData.localVariablesData =
            VariablesString::Create(context.localVariables->localVars, false, VariableLocation::Local);

    // Storing a scene again overwrites its record where it stands, which keeps one record for each
    // number and the order of first storing. If scenes 3, 5 and then 3 again are stored, the list
    // still holds 3, then 5.
    if (SingleLevelData* stored = GetLevelData(levelData.sceneNumber))
        *stored = std::move(levelData);
    else
        allLevelData.push_back(std::move(levelData));
}

// The scene is worked out once, so that every step acts on the same one. A step whose manager,
// settings or variables are absent is skipped without stopping the others. Transforms have to come
// before scripts, because they may create the objects whose components the scripts are loaded
// into.
void LevelStorage::LoadSceneData(const SingleLevelData& levelData, Ref<SubScene> subScene)
{
    const SceneContext context = ContextOf(subScene);

    if (const Ref<ActionListManager> actionListManager = VaraZirizev::GetActionListManager())
        actionListManager->LoadData(levelData.activeLists, subScene);

    if (context.sceneSettings)
        LoadSceneSettingsReferences(levelData, context.scene, context.sceneSettings);

    if (ConstantIDManager* registry = IDRegistry())
    {
        LoadTransformEntries(levelData, context.scene, *registry);
        LoadScriptEntries(levelData, context.scene, *registry);
    }

    // The current variables go in with the stored text, and the result replaces them.
    if (context.localVariables)
        context.localVariables->localVars =
            VariablesString::Unload(levelData.localVariablesData, context.localVariables->localVars, false);
}

// Each setting changes only when its stored ID finds a component of the right type. Otherwise the
// scene keeps the reference it already has, so a failed lookup does not clear anything.
void LevelStorage::LoadSceneSettingsReferences(const SingleLevelData& levelData, Ref<Engine::Scene> scene,
                                               Ref<SceneSettings> settings)
{
    ConstantIDManager* registry = IDRegistry();
    if (!registry)
        return;

    if (const Ref<Cutscene> cutscene = FindInScene<Cutscene>(*registry, scene, levelData.onLoadCutscene))
        settings->cutsceneOnLoad = cutscene;
    if (const Ref<Cutscene> cutscene = FindInScene<Cutscene>(*registry, scene, levelData.onStartCutscene))
        settings->cutsceneOnStart = cutscene;

    // With the built-in method the stored mesh ID is ignored.
    if (settings->navigationMethod != Ovix_NavigationMethod::BuiltInNavMesh)
        if (const Ref<NavigationMesh> navMesh = FindInScene<NavigationMesh>(*registry, scene, levelData.navMesh))
        {
            // The mesh in use goes off before the stored one comes on. They may be the same
            // object, and the sequence still ends with it turned on.
            if (settings->navMesh)
                settings->navMesh->TurnOff();
            navMesh->TurnOn();
            settings->navMesh = navMesh;
            navMesh->TurnOff();
            navMesh->TurnOn();
        }

    if (const Ref<PlayerStart> playerStart = FindInScene<PlayerStart>(*registry, scene, levelData.playerStart))
        settings->defaultPlayerStart = playerStart;

    if (const Ref<SortingMap> sortingMap = FindInScene<SortingMap>(*registry, scene, levelData.sortingMap))
    {
        // The update takes no argument, so the new map has to be in the settings before the call.
        // The tint map below follows the same order: first the setting, then the followers' reset.
        settings->sortingMap = sortingMap;
        SceneSettings::UpdateAllSortingMaps();
    }

    if (const Ref<TintMap> tintMap = FindInScene<TintMap>(*registry, scene, levelData.tintMap))
    {
        settings->tintMap = tintMap;
        for (const Ref<FollowTintMap>& follower : Engine::FindObjectsOfType<FollowTintMap>())
            follower->ResetTintMap();
    }
}

// Works in two passes. The first goes through the live objects and removes those that the record
// says should not be there; the second goes through the entries, spawning what is missing and
// placing each object found.
void LevelStorage::LoadTransformEntries(const SingleLevelData& levelData, Ref<Engine::Scene> scene,
                                        ConstantIDManager& registry)
{
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    std::unordered_map<int, const TransformData*> lastEntries;
    lastEntries.reserve(levelData.allTransformData.size());
    // A later entry with the same ID replaces an earlier one, so the last decides whether the
    // object stays. The pointers lead into levelData, which must not change while the map is in
    // use.
    for (const TransformData& entry : levelData.allTransformData)
        lastEntries[entry.objectID] = &entry;

    for (const Ref<RememberTransform>& transform : registry.GetComponents<RememberTransform>(scene))
    {
        // Only objects that save their presence can be removed; for the others, a missing entry
        // means nothing.
        if (!transform->saveScenePresence)
            continue;
        const auto entry = lastEntries.find(transform->GetConstantID());
        // An object stays only if it has an entry and that entry is not marked savePrevented. With
        // no entry for its ID, or with one that is marked, it goes.
        if (entry != lastEntries.end() && !entry->second->savePrevented)
            continue;
        // The scene changer handles the removal when there is one; otherwise the object is
        // destroyed directly.
        if (sceneChanger)
            sceneChanger->ScheduleForDeletion(transform->GetGameObject());
        else
            Engine::Destroy(transform->GetGameObject());
    }

    // One index serves all the entries of this restore.
    TemplateIndex templates;
    for (const TransformData& entry : levelData.allTransformData)
    {
        // Looked up in the registry for each entry, not taken from the earlier pass, since
        // spawning adds objects as the loop runs.
        Ref<RememberTransform> transform = registry.GetComponent<RememberTransform>(entry.objectID, scene, false);
        // A missing object is made again only if its entry asks for it with bringBack and is not
        // marked savePrevented. Other missing objects are passed over without a warning.
        if (!transform && entry.bringBack && !entry.savePrevented)
        {
            transform = templates.Spawn(entry, scene);
            if (!transform)
                OvixDebug::LogWarning("Could not find Resources prefab with ID " + Text::FromInt(entry.objectID) +
                                      " - is it placed in a Resources folder?");
        }
        // Applies to objects found and objects just spawned alike; a failed spawn skips its entry
        // and the loop goes on.
        if (transform)
            transform->LoadTransformData(entry);
    }

    // The asset store keeps what it read for the whole run, so there are no unused assets to release here.
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->IgnoreNavMeshCollisions();
}

// Entries are loaded in the order they were stored. Grouping the components by ID first means that
// each entry needs one lookup instead of a walk through the whole scene.
void LevelStorage::LoadScriptEntries(const SingleLevelData& levelData, Ref<Engine::Scene> scene,
                                     ConstantIDManager& registry)
{
    // Indexed once, after the transform entries, which may have made objects.
    std::unordered_map<int, std::vector<Ref<Remember>>> byID;
    for (const Ref<Remember>& remember : registry.GetComponents<Remember>(scene))
        if (SwitchedOn(*remember))
            byID[remember->GetConstantID()].push_back(remember);

    for (const ScriptData& entry : levelData.allScriptData)
    {
        if (entry.data.empty())
            continue;
        // An entry whose ID has no switched-on component is ignored.
        const auto found = byID.find(entry.objectID);
        if (found == byID.end())
            continue;
        // Tested again at the moment of use: the index was built before any state was loaded, and
        // loading an earlier component may have switched this one off.
        for (const Ref<Remember>& remember : found->second)
            if (remember && SwitchedOn(*remember))
                remember->LoadData(entry.data);
    }
}

// Describes no fields, so allLevelData is not listed here.
void LevelStorage::Describe(TypeBuilder<LevelStorage>&) {}
ENGINE_REGISTER(LevelStorage);

} // namespace Ovix
