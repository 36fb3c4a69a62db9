/*
 * Moves the game from one scene of the build to another by build index. ChangeScene vets the
 * request, has the scene being left stored and tidied, and passes it to LoadLevel, which starts a
 * synchronous, an asynchronous or a loading-scene task. Background loads are held with
 * allowActivation off until they are ready and released; a preload is such a held load, kept in
 * preloadAsync with its index in preloadSceneIndex. isLoading bars a second change: the tasks set
 * it, and after a successful load the engine and event notifications clear it.
 * PopulateBuildSceneData must have filled buildScenes first, since indices and names are looked up
 * there.
 */
#include "framework/save/SceneChanger.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/audio/Sound.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Marker.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/MultiSceneChecker.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/RuntimeInventory.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/LevelStorage.h"
#include "framework/save/LoadingGame.h"
#include "framework/save/MainData.h"
#include "framework/save/PlayerData.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SubScene.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

/// The scene file's name without folder or extension.
std::string FileNameOf(std::string_view path)
{
    // The folder goes first, so a dot in a folder name cannot be taken for the extension:
    // "maps.old/Town.v2.scene" becomes "Town.v2.scene", then "Town.v2".
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // Only the last dot counts, and one at the very start is kept, so ".scene" stays as it is
    // instead of becoming empty.
    if (const std::size_t dot = path.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return std::string(path);
}

bool ReloadsWhenLoading()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->reloadSceneWhenLoading;
}

/// Whether a held load stopped without reading its scene.
bool Failed(const Engine::SceneOperation& operation)
{
    // A held load that is merely waiting is not done, so it does not count as failed; the progress
    // test tells a load that ended early from one that finished.
    return operation.isDone && operation.progress < Engine::SceneOperation::readyProgress;
}

void TakeOverlayScreenshot()
{
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        mainCamera->TakeOverlayScreenshot();
}

void IgnoreNavMeshCollisions()
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->IgnoreNavMeshCollisions();
}

} // namespace

// SceneInfo

bool SceneInfo::IsCurrentActive() const
{
    // CurrentSceneIndex gives -1 without an active scene, which matches no entry, because
    // PopulateBuildSceneData numbers them from 0.
    return buildIndex == SceneChanger::CurrentSceneIndex();
}

bool SceneInfo::Open(bool forceReload, Engine::LoadSceneMode mode) const
{
    // The refusal concerns single loads alone. An additive load passes whatever scene is active,
    // so callers such as AddSubScene make that check themselves.
    if (mode == Engine::LoadSceneMode::Single && !forceReload && !ReloadsWhenLoading() && IsCurrentActive())
        return false;
    if (!Engine::Scenes::Load(buildIndex, mode))
    {
        Engine::Log::Warning(fmt::format("Error when opening scene {}: the scene could not be loaded", buildIndex));
        return false;
    }
    return true;
}

// Unlike Open, this does not test for the current scene. The tasks that call it turn
// allowActivation off before their first wait on the operation, and so decide when the scene
// opens.
std::shared_ptr<Engine::SceneOperation> SceneInfo::OpenAsync() const
{
    return Engine::Scenes::LoadAsync(buildIndex, Engine::LoadSceneMode::Single);
}

void SceneInfo::Close(bool evenIfCurrent) const
{
    if (!evenIfCurrent && IsCurrentActive())
        return;
    Engine::Scenes::Unload(buildIndex);
}

void SceneInfo::Describe(TypeBuilder<SceneInfo>& type)
{
    type.Field("buildIndex", &SceneInfo::buildIndex).Field("filename", &SceneInfo::filename);
}

// The current scene

Ref<Engine::Scene> SceneChanger::CurrentScene()
{
    return Engine::Scenes::Active();
}

int SceneChanger::CurrentSceneIndex()
{
    const Ref<Engine::Scene> scene = CurrentScene();
    return scene ? scene->BuildIndex() : -1;
}

void SceneChanger::OnInitPersistentEngine()
{
    preloadSceneIndex = -1;
    previousGlobalSceneIndex = -1;
    // Seeded here so that the first OnActiveSceneChanged already knows which scene was left.
    lastActiveScene = CurrentScene();
    PopulateBuildSceneData();
}

void SceneChanger::PopulateBuildSceneData()
{
    // Cleared first, so that filling the list again does not double its entries.
    buildScenes.clear();
    const int count = Engine::Scenes::CountInBuild();
    // Scenes without a name are passed over but the others keep their build index, so a position
    // in buildScenes need not equal buildIndex. With names at 0 and 2 only, the second entry has
    // index 2; look scenes up by buildIndex, not by position.
    for (int i = 0; i < count; ++i)
        if (std::string filename = FileNameOf(Engine::Scenes::NameInBuild(i)); !filename.empty())
            buildScenes.push_back({i, std::move(filename)});
    // A build that lists no scenes still gets an entry for index 0, so that GetSceneInfo(0)
    // succeeds.
    if (count == 0)
        buildScenes.push_back({0, ""});
}

// Changing scene

bool SceneChanger::CanChangeScene(int nextSceneIndex, bool forceReload) const
{
    // These tests mirror the refusals in ChangeScene and must be kept in step with them. The list
    // is searched directly because GetSceneInfo logs a warning on a miss.
    if (nextSceneIndex < 0 || isLoading)
        return false;
    if (!forceReload && nextSceneIndex == CurrentSceneIndex())
        return false;
    return std::ranges::any_of(buildScenes, [&](const SceneInfo& info) { return info.buildIndex == nextSceneIndex; });
}

// True means that the change has started, not that the scene is open: the load runs on in a task
// and can still fail there.
bool SceneChanger::ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay)
{
    if (nextSceneIndex < 0)
        return false;
    if (isLoading)
    {
        OvixDebug::LogWarning("Cannot switch scene while another scene-loading operation is underway.");
        return false;
    }
    if (!forceReload && nextSceneIndex == CurrentSceneIndex())
        return false;
    // A scene outside the build is refused before the current one is faded, stored or told that it is being left.
    if (!GetSceneInfo(nextSceneIndex))
        return false;

    // A preload of the requested scene itself is left alone, for LoadLevelAsync to take over.
    if (preloadSceneIndex >= 0 && preloadSceneIndex != nextSceneIndex)
    {
        OvixDebug::LogWarning(
            fmt::format("Opening scene {}, but have preloaded scene {}.  Preloaded data will be scrapped.",
                        nextSceneIndex, preloadSceneIndex));
        ScrapPreload();
    }

    // Without a settings manager both flags are false, which leads to the plain synchronous load.
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    const bool useAsyncLoading = settings && settings->useAsyncLoading;
    const bool useLoadingScreen = settings && settings->useLoadingScreen;
    // Preparation comes before loading because it reads and stores objects of the scene that the
    // load replaces.
    PrepareSceneForExit(!useAsyncLoading, saveRoomData, doOverlay);
    LoadLevel(nextSceneIndex, useLoadingScreen, useAsyncLoading, forceReload, doOverlay);
    return true;
}

void SceneChanger::PrepareSceneForExit(bool isInstant, bool saveRoomData, bool doOverlay)
{
    // A background load leaves the old scene running for a while, so the blackout and the halting
    // of the player are kept for loads that replace it at once.
    if (isInstant)
    {
        if (!doOverlay)
            if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
                mainCamera->FadeOut(0, true, CameraFadePauseBehaviour::Cancel);
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
        {
            player->EndPath();
            player->Halt(false);
        }
    }

    if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
        dialog->KillDialog(true, true, SpeechMenuLimit::All, SpeechMenuType::All);

    // The keep-alive scene is added to the loaded ones so that sounds which outlive a change of
    // scene are asked to end as well.
    std::vector<Ref<Engine::Scene>> scenes = Engine::Scenes::Loaded();
    scenes.push_back(Engine::Scenes::KeepAlive());
    for (const Ref<Engine::Scene>& scene : scenes)
        for (const Ref<Sound>& sound : scene->GetComponents<Sound>(true))
            if (sound)
                sound->TryDestroy();

    // No menu stays parented to an object of the scene being left.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->ClearParents();

    // Storing has to come before subScenes is cleared: SavePlayerData builds its list of open
    // scenes from it, and would write an empty one afterwards.
    if (saveRoomData)
    {
        if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
            levelStorage->StoreAllOpenLevelData();
        if (const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem())
        {
            saveSystem->SaveNonPlayerData(true);
            saveSystem->SaveCurrentPlayerData();
        }
    }

    subScenes.clear();

    // Kept for OnSceneInitialised, which puts the simulated cursor back at this place in the next
    // scene.
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        simulatedCursorPositionOnExit = playerInput->GetMousePosition();
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnBeforeChangeScene();
}

void SceneChanger::LoadLevel(int nextSceneIndex, bool useLoadingScreen, bool useAsyncLoading, bool forceReload,
                             bool doOverlay)
{
    // Read before any load starts, while the scene being left is still the active one. A forced
    // reload of scene 3 therefore records 3 as the previous scene.
    previousGlobalSceneIndex = CurrentSceneIndex();
    // The loading screen takes precedence over the other two routes. Without it, a forced reload
    // goes through LoadLevelSync even when asynchronous loading is on, since that is the route
    // that carries forceReload to Open.
    if (useLoadingScreen)
    {
        // The settings need no null test here: ChangeScene passes useLoadingScreen as true only
        // when it found a settings manager.
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        const int loadingSceneIndex = settings->loadingSceneIs == ChooseSceneBy::Name
                                          ? NameToIndex(settings->loadingSceneName)
                                          : settings->loadingScene;
        StartTask(LoadLoadingScene(nextSceneIndex, loadingSceneIndex, useAsyncLoading, doOverlay));
    }
    else if (!useAsyncLoading || forceReload)
        StartTask(LoadLevelSync(nextSceneIndex, forceReload, doOverlay));
    else
        StartTask(LoadLevelAsync(nextSceneIndex, doOverlay));
}

Task SceneChanger::LoadLevelSync(int nextSceneIndex, bool forceReload, bool doOverlay)
{
    // Only the asynchronous routine can use a preload; any other would leave it held for ever.
    ScrapPreload();
    isLoading = true;
    // The overlay picture is taken after this wait and before Open, while the old scene is still
    // there to be shown.
    co_await Engine::EndOfFrame();
    if (doOverlay)
        TakeOverlayScreenshot();
    const std::optional<SceneInfo> info = GetSceneInfo(nextSceneIndex);
    // A refused load brings no notification of a new scene, so the flag is cleared here; left set,
    // it would make ChangeScene refuse later requests. After a successful Open it stays set until
    // OnActiveSceneChanged or OnAfterChangeScene.
    if (!info || !info->Open(forceReload))
        isLoading = false;
}

Task SceneChanger::LoadLevelAsync(int nextSceneIndex, bool doOverlay)
{
    loadingProgress = 0;
    isLoading = true;

    // Both are tested because an index alone gives nothing to activate; PreloadLevelAsync sets the
    // two together.
    if (nextSceneIndex == preloadSceneIndex && preloadAsync)
    {
        // The preload task may still be waiting in AwaitReady. It is stopped so that it does not
        // write loadingProgress beside this task or announce a finished preload for a scene that
        // is already opening.
        preloadTask.Stop();
        // A share of its own keeps the operation alive through the waits, even if preloadAsync is
        // reset meanwhile.
        const std::shared_ptr<Engine::SceneOperation> operation = preloadAsync;
        operation->allowActivation = true;
        while (!operation->isDone)
        {
            loadingProgress = operation->progress;
            co_await Engine::NextFrame();
        }
        loadingProgress = 1;
        FinishLoading();
        co_return;
    }

    const std::optional<SceneInfo> info = GetSceneInfo(nextSceneIndex);
    const std::shared_ptr<Engine::SceneOperation> operation = info ? info->OpenAsync() : nullptr;
    if (!operation)
    {
        isLoading = false;
        FinishLoading();
        co_return;
    }
    co_await HoldUntilReleased(operation, nextSceneIndex, doOverlay);
    // HoldUntilReleased returns no result, so the operation itself is asked. On failure isLoading
    // has already been cleared there, and the operation is let go without being activated.
    if (Failed(*operation))
    {
        FinishLoading();
        co_return;
    }
    co_await Engine::EndOfFrame();
    operation->allowActivation = true;
    FinishLoading();
}

Task SceneChanger::LoadLoadingScene(int nextSceneIndex, int loadingSceneIndex, bool loadAsynchronously, bool doOverlay)
{
    // The warning must come before ScrapPreload, which sets the index it prints back to -1.
    if (preloadSceneIndex >= 0)
        OvixDebug::LogWarning(fmt::format(
            "Cannot use preloaded scene {} because the loading scene overrides it - discarding preloaded data.",
            preloadSceneIndex));
    ScrapPreload();
    isLoading = true;
    loadingProgress = 0;

    // If the loading scene is not in the build, this step is skipped and the next scene is loaded
    // directly.
    if (const std::optional<SceneInfo> loadingScene = GetSceneInfo(loadingSceneIndex))
    {
        loadingScene->Open(false);
        // Gives the loading scene a frame to open before the player is looked up and moved.
        co_await Engine::NextFrame();
        // Out of sight while the loading scene shows.
        if (const Ref<Player> player = VaraZirizev::GetPlayer())
            player->Teleport(player->GetTransform()->Position() + Vector3(0, -10000, 0), false);
    }

    const std::optional<SceneInfo> info = GetSceneInfo(nextSceneIndex);
    if (!loadAsynchronously)
    {
        // With the loading scene active in between, the scene that was left no longer counts as
        // current, so returning to it needs no forced reload.
        if (!info || !info->Open(false))
            isLoading = false;
        co_return;
    }

    // The delay is served twice, before the load starts and again once it is ready. With
    // loadingDelay at 2, the loading scene stays for at least 4 seconds plus the time of the load.
    co_await WaitLoadingDelay();
    const std::shared_ptr<Engine::SceneOperation> operation = info ? info->OpenAsync() : nullptr;
    if (!operation)
    {
        isLoading = false;
        co_return;
    }
    co_await HoldUntilReleased(operation, nextSceneIndex, doOverlay);
    if (Failed(*operation))
        co_return;
    co_await WaitLoadingDelay();
    operation->allowActivation = true;
    IgnoreNavMeshCollisions();
}

// The operation is taken by value so that the coroutine's frame owns a share of it across its
// waits; a reference could outlive the caller's pointer.
Task SceneChanger::HoldUntilReleased(std::shared_ptr<Engine::SceneOperation> operation, int nextSceneIndex,
                                     bool doOverlay)
{
    // Turned off before the first wait, or the scene could open as soon as it was read, ahead of
    // the overlay picture and the manual release.
    operation->allowActivation = false;
    co_await AwaitReady(operation);
    if (Failed(*operation))
    {
        isLoading = false;
        co_return;
    }
    // A held load does not report more than readyProgress, so the full value is written by hand
    // for whoever displays it.
    loadingProgress = 1;
    if (doOverlay)
    {
        co_await Engine::EndOfFrame();
        TakeOverlayScreenshot();
    }
    co_await AwaitActivation(nextSceneIndex);
}

// The wait also ends when the operation is done, so a load that stops early does not keep it
// turning for ever. Callers must therefore ask Failed before they treat the operation as ready.
Task SceneChanger::AwaitReady(std::shared_ptr<Engine::SceneOperation> operation)
{
    // Both sides are float: a held load rests at 0.9f, which is less than the double 0.9.
    while (!operation->isDone && operation->progress < Engine::SceneOperation::readyProgress)
    {
        loadingProgress = operation->progress;
        co_await Engine::NextFrame();
    }
}

Task SceneChanger::AwaitActivation(int nextSceneIndex)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Without manual activation the held scene is released at once.
    if (!settings || !settings->manualSceneActivation)
        co_return;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
    {
        // Cleared before the event, so that a release given earlier does not count for this scene,
        // and not after it, so that a listener may call ActivateLoadedScene from within the event.
        completeSceneActivation = false;
        eventManager->Call_OnAwaitSceneActivation(nextSceneIndex);
    }
    while (!completeSceneActivation)
        co_await Engine::NextFrame();
    // The release is spent, so the next held scene waits for its own.
    completeSceneActivation = false;
}

Task SceneChanger::WaitLoadingDelay()
{
    // The start is fixed while the setting is read anew in each frame. If loadingDelay is raised
    // from 1 to 3 during the wait, it ends 3 seconds after the start.
    const float start = Time::RealTime();
    for (;;)
    {
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        if (!settings || settings->loadingDelay <= 0 || Time::RealTime() - start >= settings->loadingDelay)
            co_return;
        co_await Engine::NextFrame();
    }
}

// Leaves isLoading alone: on success the notifications clear it, and on failure the loading task
// has done so before calling this.
void SceneChanger::FinishLoading()
{
    IgnoreNavMeshCollisions();
    preloadAsync.reset();
    preloadSceneIndex = -1;
}

// Preloading

void SceneChanger::PreloadScene(int nextSceneIndex)
{
    // Must come before the next test: with nothing preloaded the index is -1, and a request for -1
    // would be reported as already preloaded.
    if (nextSceneIndex < 0)
        return;
    // preloadSceneIndex is set once the load has begun. A request still waiting behind another
    // change is not recognised here, and asking again simply restarts its task.
    if (nextSceneIndex == preloadSceneIndex)
    {
        OvixDebug::Log(fmt::format("Skipping preload of scene '{}' - already preloaded.", nextSceneIndex));
        return;
    }
    // One preload at a time: a newer one replaces the older, which the engine then drops unopened.
    ScrapPreload();
    RestartTask(preloadTask, PreloadLevelAsync(nextSceneIndex));
}

Task SceneChanger::PreloadLevelAsync(int nextSceneIndex)
{
    // A preload waits for a change in progress, as both write loadingProgress.
    while (isLoading)
        co_await Engine::NextFrame();
    loadingProgress = 0;
    const std::optional<SceneInfo> info = GetSceneInfo(nextSceneIndex);
    if (!info)
        co_return;
    const std::shared_ptr<Engine::SceneOperation> operation = info->OpenAsync();
    if (!operation)
        co_return;
    operation->allowActivation = false;
    // The index and the operation are published together, and from here on LoadLevelAsync can take
    // the load over, even before it is ready.
    preloadSceneIndex = nextSceneIndex;
    preloadAsync = operation;
    co_await AwaitReady(operation);
    if (Failed(*operation))
    {
        // Forgotten after a failure, so that a later change loads the scene in the ordinary way
        // and a new preload of it is not skipped.
        preloadAsync.reset();
        preloadSceneIndex = -1;
        co_return;
    }
    loadingProgress = 1;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnCompleteScenePreload(nextSceneIndex);
}

void SceneChanger::ScrapPreload()
{
    // Stopped first, because the task holds its own share of the operation and would go on polling
    // it and writing loadingProgress.
    preloadTask.Stop();
    // Held and no longer kept, the load is dropped by the engine without its objects waking.
    preloadAsync.reset();
    preloadSceneIndex = -1;
}

float SceneChanger::GetLoadingProgress() const
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->useAsyncLoading)
        return loadingProgress;
    OvixDebug::LogWarning(
        "Cannot get the loading progress because asynchronous loading is not enabled in the Settings Manager.");
    return 0;
}

// Positions, names and the previous scene

Vector3 SceneChanger::GetStartPosition(Vector3 playerStartPosition)
{
    // With the player at (11, 0, 5) and the marker at (10, 0, 5) the offset is (1, 0, 0), so a
    // start at (40, 0, 2) becomes (41, 0, 2). A second call returns the start unchanged.
    const Vector3 position = playerStartPosition + relativePosition;
    relativePosition = {};
    return position;
}

void SceneChanger::SetRelativePosition(Ref<Marker> marker)
{
    const Ref<Player> player = VaraZirizev::GetPlayer();
    if (!player || !marker)
    {
        // Cleared rather than left, so that an offset from an earlier marker does not shift the
        // next start.
        relativePosition = {};
        return;
    }
    relativePosition = player->GetTransform()->Position() - marker->Position();
    // The axis that does not lie in the plane of play is dropped, so the player keeps the depth or
    // height of the new start position.
    if (SceneSettings::IsEngine2D())
        relativePosition.z = 0;
    else if (SceneSettings::IsTopDown())
        relativePosition.y = 0;
}

int SceneChanger::NameToIndex(std::string_view sceneName) const
{
    const std::string name = AdvGame::ConvertTokens(std::string(sceneName));
    // The match is exact, including case. Folders are not part of the stored names, so two scenes
    // called Town in different folders look alike, and the one with the lower build index is
    // found.
    for (const SceneInfo& info : buildScenes)
        if (info.filename == name)
            return info.buildIndex;
    OvixDebug::LogWarning(fmt::format("The scene named '{}' was not found in the Build settings.", name));
    return 0;
}

std::string SceneChanger::IndexToName(int sceneIndex) const
{
    const std::optional<SceneInfo> info = GetSceneInfo(sceneIndex);
    return info ? info->filename : std::string();
}

// Returns a copy, which a loading task can keep across its waits even if buildScenes is filled
// again. Each miss is logged, so use CanChangeScene for a silent test.
std::optional<SceneInfo> SceneChanger::GetSceneInfo(int sceneIndex) const
{
    for (const SceneInfo& info : buildScenes)
        if (info.buildIndex == sceneIndex)
            return info;
    OvixDebug::LogWarning(
        fmt::format("The scene with build index {} was not found in the Build settings.", sceneIndex));
    return std::nullopt;
}

void SceneChanger::ResetCurrentScene()
{
    if (const Ref<RuntimeInventory> runtimeInventory = VaraZirizev::GetRuntimeInventory())
    {
        runtimeInventory->SetNull();
        runtimeInventory->RemoveRecipes();
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (settings && settings->blackOutWhenInitialising)
        if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
            mainCamera->ForceOverlayForFrames(6);
    if (const Ref<Player> player = VaraZirizev::GetPlayer())
        Engine::DestroyImmediate(player->GetGameObject());
    // The scene opens afresh, as if never visited.
    if (const Ref<LevelStorage> levelStorage = VaraZirizev::GetLevelStorage())
        levelStorage->ClearCurrentLevelData();
    // The reload is forced because the target is the current scene, which ChangeScene otherwise
    // refuses. Room data is not saved, or leaving the scene would store again what was just
    // cleared.
    ChangeScene(CurrentSceneIndex(), false, true, false);
}

Ref<Engine::Texture> SceneChanger::GetAndResetTransitionTexture()
{
    // Handing the texture over empties the field, so a second call gets an empty reference and the
    // picture is not used for a later change.
    return std::exchange(textureOnTransition, {});
}

void SceneChanger::ScheduleForDeletion(Ref<GameObject> object)
{
    if (!object)
        return;
    if (object->GetComponentInChildren<ActionList>(true))
    {
        const Ref<ActionList> list = object->GetComponent<ActionList>();
        const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager();
        if (list && listManager && listManager->IsListRunning(list))
        {
            // The list is killed now because its object disappears at the end of the frame, and a
            // list cut off in mid-run could leave others waiting for it.
            list->Kill();
            OvixDebug::LogWarning(fmt::format("The ActionList '{}' is being removed from the scene while running!  "
                                              "Killing it now to prevent hanging.",
                                              object->Name()),
                                  object);
        }
    }
    StartTask(ScheduleForDeletionTask(object));
}

Task SceneChanger::ScheduleForDeletionTask(Ref<GameObject> object)
{
    co_await Engine::EndOfFrame();
    // The object may have been destroyed by something else during the wait, so the reference is
    // tested again.
    if (object)
        Engine::DestroyImmediate(object);
}

void SceneChanger::SaveMainData(MainData& mainData) const
{
    mainData.previousSceneIndex = previousGlobalSceneIndex;
}

void SceneChanger::LoadMainData(const MainData& mainData)
{
    previousGlobalSceneIndex = mainData.previousSceneIndex;
}

int SceneChanger::GetPreviousSceneIndex(bool forPlayer) const
{
    if (!forPlayer)
        return previousGlobalSceneIndex;
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    const std::shared_ptr<PlayerData> record =
        saveSystem ? saveSystem->GetPlayerData(saveSystem->CurrentPlayerID()) : nullptr;
    return record ? record->previousScene : -1;
}

// Notifications

void SceneChanger::OnEnable()
{
    Listen(EventManager::OnInitialiseScene, &SceneChanger::OnSceneInitialised);
    Listen(EventManager::OnAfterChangeScene, &SceneChanger::OnAfterChangeScene);
    Listen(Engine::Scenes::OnActiveSceneChanged, &SceneChanger::OnActiveSceneChanged);
}

// Handles a new main scene as well as a swap between open ones. If scene 2 is main with 5 open
// beside it and 5 becomes active, the marker in 5 is made main and scene 2, still loaded, gets a
// new marker of its own.
void SceneChanger::OnActiveSceneChanged(Ref<Engine::Scene> newScene)
{
    isLoading = false;
    loadingProgress = 0;
    // Taken and replaced in one step, so that lastActiveScene is right for the next change even
    // when the method returns early below.
    const Ref<Engine::Scene> oldScene = std::exchange(lastActiveScene, newScene);
    if (newScene)
        if (const std::vector<Ref<SubScene>> markers = newScene->GetComponents<SubScene>(); !markers.empty())
            markers.front()->MakeMain();

    // A previous main scene that stays loaded carries on beside the new one.
    if (!oldScene || oldScene == newScene || !GetSceneInfo(oldScene->BuildIndex()))
        return;
    const Ref<MultiSceneChecker> checker = MultiSceneChecker::GetSceneInstance(oldScene);
    if (!checker)
        return;
    const Ref<GameObject> marker = GameObject::Create("SubScene");
    if (const Ref<SubScene> subScene = marker ? marker->AddComponent<SubScene>() : Ref<SubScene>())
        subScene->Initialise(checker);
}

void SceneChanger::OnAfterChangeScene(LoadingGame)
{
    // Repeats what OnActiveSceneChanged clears, so that either notification is enough to allow the
    // next change.
    isLoading = false;
    loadingProgress = 0;
}

void SceneChanger::OnSceneInitialised()
{
    loadingProgress = 0;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // A negative x is the field's initial value and means that no scene has been left yet, so
    // there is no position to restore.
    if (!settings || settings->inputMethod != InputMethod::KeyboardOrController || simulatedCursorPositionOnExit.x < 0)
        return;
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->SetSimulatedCursorPosition(simulatedCursorPositionOnExit);
}

// preloadAsync, lastActiveScene and preloadTask are left out: they refer to live engine objects,
// and the first two are set again while running.
void SceneChanger::Describe(TypeBuilder<SceneChanger>& type)
{
    type.Field("buildScenes", &SceneChanger::buildScenes)
        .Field("previousGlobalSceneIndex", &SceneChanger::previousGlobalSceneIndex)
        .Field("subScenes", &SceneChanger::subScenes)
        .Field("relativePosition", &SceneChanger::relativePosition)
        .Field("preloadSceneIndex", &SceneChanger::preloadSceneIndex)
        .Field("textureOnTransition", &SceneChanger::textureOnTransition)
        .Field("isLoading", &SceneChanger::isLoading)
        .Field("loadingProgress", &SceneChanger::loadingProgress)
        .Field("simulatedCursorPositionOnExit", &SceneChanger::simulatedCursorPositionOnExit)
        .Field("completeSceneActivation", &SceneChanger::completeSceneActivation);
}
ENGINE_REGISTER(SceneChanger);

} // namespace Ovix
