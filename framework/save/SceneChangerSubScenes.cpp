// The scene changer's scenes opened beside the main one.

#include "framework/save/SceneChanger.h"

#include "engine/scene/Scene.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/core/ConstantID.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SubScene.h"

#include <fmt/format.h>

namespace Ovix
{

Ref<SubScene> SceneChanger::GetSubScene(int sceneIndex) const
{
    // Refuses the -1 that CurrentSceneIndex and similar lookups use for "none", before it can be
    // compared with any marker.
    if (sceneIndex < 0)
        return {};
    for (const Ref<SubScene>& subScene : subScenes)
        if (subScene && subScene->sceneIndex == sceneIndex)
            return subScene;
    return {};
}

bool SceneChanger::AddSubScene(int subSceneIndex)
{
    // The main scene has no entry in subScenes, so it needs a test of its own beside the search.
    if (subSceneIndex == CurrentSceneIndex() || GetSubScene(subSceneIndex))
        return false;
    const std::optional<SceneInfo> info = GetSceneInfo(subSceneIndex);
    // The scene's own start-up makes and registers its marker.
    return info && info->Add();
}

void SceneChanger::RegisterSubScene(Ref<SubScene> subScene)
{
    if (!subScene)
        return;
    // Matching by index as well as by reference keeps one marker to a scene. A second marker for a
    // listed scene is ignored, without restoring data or raising the event again.
    const bool known = std::ranges::any_of(subScenes, [&](const Ref<SubScene>& entry) {
        return entry == subScene || (entry && entry->sceneIndex == subScene->sceneIndex);
    });
    if (known)
        return;
    // Added before the save below, so that a record written by SavePlayerData from here on names
    // the new scene.
    subScenes.push_back(subScene);

    // The players present in the new scene are recorded.
    if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        saveSystem->SaveNonPlayerData(false);

    // The marker registers while its scene still wakes, so the scene's constant IDs are made known now, or the
    // stored state would find none of its objects.
    if (const Ref<Engine::Scene> scene = subScene->GetGameObject()->GetScene())
        if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
            for (const Ref<ConstantID>& constantID : scene->GetComponents<ConstantID>())
                stateHandler->Register(constantID);
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->ReturnSubSceneData(subScene);

    // Raised last, so that listeners find the scene listed and its stored state already handed
    // back.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnAddSubScene(subScene);
}

// Drops the entry only; the scene itself stays loaded until CloseScene runs. A marker that is not
// listed is ignored.
void SceneChanger::UnregisterSubScene(Ref<SubScene> subScene)
{
    if (!subScene)
        return;
    if (const auto found = std::ranges::find(subScenes, subScene); found != subScenes.end())
        subScenes.erase(found);
}

bool SceneChanger::RemoveScene(int sceneIndex)
{
    // Refused before anything is killed: the lists of a scene that stays must run on.
    if (sceneIndex == CurrentSceneIndex())
    {
        if (!SubScenesAreOpen())
        {
            OvixDebug::LogWarning(fmt::format("Cannot remove scene {}, as it is the only one open!", sceneIndex));
            return false;
        }
        // Lists are killed before the state is stored, so that they cannot change the scene
        // between storing and closing.
        if (const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager())
            listManager->KillAllFromScene(sceneIndex);
        if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
            levelStorage->StoreCurrentLevelData();
        // Nothing is unregistered here, as the main scene is not in subScenes. When another open
        // scene becomes active, OnActiveSceneChanged promotes its marker.
        StartTask(CloseScene(sceneIndex));
        return true;
    }

    const Ref<SubScene> subScene = GetSubScene(sceneIndex);
    if (!subScene)
        return false;
    if (const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager())
        listManager->KillAllFromScene(sceneIndex);
    // Stored while the marker is still listed and its scene loaded; after the close there would be
    // nothing left to read.
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->StoreSubSceneData(subScene);
    StartTask(CloseScene(sceneIndex));
    // Unregistered at once although the scene closes at the end of the frame, so GetSubScene and
    // SavePlayerData stop counting it straight away.
    UnregisterSubScene(subScene);
    return true;
}

Task SceneChanger::CloseScene(int sceneIndex)
{
    co_await Engine::EndOfFrame();
    // Passing true lifts the guard in Close against closing the current scene; RemoveScene has
    // already made sure that another one is open.
    if (const std::optional<SceneInfo> info = GetSceneInfo(sceneIndex))
        info->Close(true);
}

PlayerData& SceneChanger::SavePlayerData(PlayerData& playerData) const
{
    // Indices are joined with '|' in the order of registration: scenes 4 and 7 give "4|7". With
    // none open the text is empty and replaces whatever the record held.
    std::string open;
    for (const Ref<SubScene>& subScene : subScenes)
    {
        if (!subScene)
            continue;
        if (!open.empty())
            open += '|';
        open += std::to_string(subScene->sceneIndex);
    }
    playerData.openSubScenes = std::move(open);
    return playerData;
}

void SceneChanger::LoadPlayerData(const PlayerData& playerData, bool loadSubScenes)
{
    for (const Ref<SubScene>& subScene : subScenes)
        if (subScene)
            if (const std::optional<SceneInfo> info = GetSceneInfo(subScene->sceneIndex))
                info->Close(false);
    // Emptied before the record is read, because AddSubScene refuses a listed scene. With 4 open
    // and "4|7" recorded, scene 4 would otherwise be closed and not opened again.
    subScenes.clear();

    if (!loadSubScenes || playerData.openSubScenes.empty())
        return;
    for (const std::string_view part : Text::Split(playerData.openSubScenes, '|'))
    {
        // The last piece after a ':' is taken as the index, so "4" and "Cellar:4" both mean scene
        // 4.
        const std::vector<std::string_view> pieces = Text::Split(part, ':');
        if (pieces.empty())
            continue;
        // A part that is not a number is skipped and the rest are still opened.
        if (const std::optional<int> sceneIndex = Text::ParseInt(pieces.back()))
            AddSubScene(*sceneIndex);
    }
}

void SceneChanger::DrawStatus(std::vector<std::string>& lines) const
{
    if (!SubScenesAreOpen())
        return;
    const Ref<Engine::Scene> current = CurrentScene();
    lines.push_back("Active scene: " + (current ? current->Name() : std::string()));
    std::string names;
    for (const Ref<SubScene>& subScene : subScenes)
    {
        if (!subScene)
            continue;
        // The name comes from the scene that holds the marker, not from buildScenes, so it shows
        // what is really loaded.
        const Ref<Engine::Scene> scene = subScene->GetGameObject()->GetScene();
        if (!names.empty())
            names += ", ";
        names += scene ? scene->Name() : std::string();
    }
    lines.push_back("Sub-scenes: " + names);
}

} // namespace Ovix
