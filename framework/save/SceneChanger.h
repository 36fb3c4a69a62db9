#pragma once

#include "framework/core/Vocabulary.h"

#include "engine/scene/Scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Scene;
class Texture;
} // namespace Engine

namespace Ovix
{

class Marker;
class SubScene;
struct MainData;
struct PlayerData;
enum class LoadingGame;

/// One scene of the build, by its build index and its file's name.
struct SceneInfo
{
    int buildIndex = 0;
    /// The scene file's name without folder or extension.
    std::string filename;

    int BuildIndex() const { return buildIndex; }
    const std::string& Filename() const { return filename; }

    bool IsCurrentActive() const;
    /// The current scene is opened again in single mode only with `forceReload` or the settings'
    /// `reloadSceneWhenLoading`; false when refused or when the load cannot start.
    bool Open(bool forceReload, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) const;
    /// A single load, held until it is allowed to activate; null when it cannot start.
    std::shared_ptr<Engine::SceneOperation> OpenAsync() const;
    bool Add() const { return Open(false, Engine::LoadSceneMode::Additive); }
    /// The current scene is closed only when `evenIfCurrent`.
    void Close(bool evenIfCurrent = false) const;

    static void Describe(TypeBuilder<SceneInfo>& type);
};

/// Every change of scene goes through here, by build index: it prepares the scene being left, loads the next one at
/// once, in the background or through a loading scene, can preload a scene and hold its activation, and keeps the
/// scenes opened beside the main one. Its loading tasks run on the persistent engine, so they outlive the change.
class SceneChanger : public Component
{
public:
    std::vector<SceneInfo> buildScenes;
    /// The build index of the scene that was active when the last change began; -1 before the first.
    int previousGlobalSceneIndex = -1;
    /// The scenes open beside the main one, in the order they registered; never two of one index.
    std::vector<Ref<SubScene>> subScenes;
    /// The player's offset from a marker, added once to the next start position.
    Vector3 relativePosition;
    std::shared_ptr<Engine::SceneOperation> preloadAsync;
    /// -1 when nothing is preloaded.
    int preloadSceneIndex = -1;
    /// The picture that covers the change, handed once to the next scene's main camera.
    Ref<Engine::Texture> textureOnTransition;
    bool isLoading = false;
    /// 0 to 1.
    float loadingProgress = 0;
    Vector2 simulatedCursorPositionOnExit{-1, -1};
    /// Set by ActivateLoadedScene to let a held scene open.
    bool completeSceneActivation = false;

    /// The engine's active scene and its build index.
    static Ref<Engine::Scene> CurrentScene();
    static int CurrentSceneIndex();

    /// The first step of the persistent components' start-up.
    void OnInitPersistentEngine();

    /// Leaves the current scene for the one with that build index; false, with a warning, when the change cannot
    /// start, in which case nothing was touched.
    bool ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload = false, bool doOverlay = false);
    /// Whether ChangeScene would start now, asked without warnings, so that a caller can check before it changes any
    /// state of its own.
    bool CanChangeScene(int nextSceneIndex, bool forceReload) const;
    /// Loads a scene in the background and holds it until a change asks for it.
    void PreloadScene(int nextSceneIndex);
    /// Lets a scene held by manual activation open.
    void ActivateLoadedScene() { completeSceneActivation = true; }
    /// 0 without asynchronous loading, after a warning.
    float GetLoadingProgress() const;
    bool IsLoading() const { return isLoading; }

    virtual void PrepareSceneForExit(bool isInstant, bool saveRoomData, bool doOverlay);
    void PrepareSceneForExit() { PrepareSceneForExit(false, true, false); }
    virtual void PopulateBuildSceneData();
    /// The start position plus the offset set by SetRelativePosition, which is then spent.
    virtual Vector3 GetStartPosition(Vector3 playerStartPosition);
    void SetRelativePosition(Ref<Marker> marker);

    /// 0, after a warning, for a name that is not in the build. Text tokens are expanded first.
    int NameToIndex(std::string_view sceneName) const;
    /// Empty, after a warning, for an index that is not in the build.
    std::string IndexToName(int sceneIndex) const;
    std::optional<SceneInfo> GetSceneInfo(int sceneIndex) const;

    /// Reloads the current scene afresh, forgetting its stored state.
    void ResetCurrentScene();

    void SetTransitionTexture(Ref<Engine::Texture> texture) { textureOnTransition = texture; }
    Ref<Engine::Texture> GetAndResetTransitionTexture();

    /// Destroys the object at the end of the frame, so that what runs in this frame may still reach it; a list
    /// running on it is killed first.
    void ScheduleForDeletion(Ref<GameObject> object);

    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);
    /// With `forPlayer`, the previous scene of the active player's record (-1 without one).
    int GetPreviousSceneIndex(bool forPlayer) const;
    int PreviousSceneIndex() const { return previousGlobalSceneIndex; }

    // The scenes open beside the main one.
    bool SubScenesAreOpen() const { return !subScenes.empty(); }
    const std::vector<Ref<SubScene>>& SubScenes() const { return subScenes; }
    /// None for a negative index.
    Ref<SubScene> GetSubScene(int sceneIndex) const;
    /// False for the current scene, one already open beside it, or one not in the build.
    bool AddSubScene(int subSceneIndex);
    void RegisterSubScene(Ref<SubScene> subScene);
    void UnregisterSubScene(Ref<SubScene> subScene);
    /// Closes a scene at the end of the frame after storing it; the current one only while another is open.
    bool RemoveScene(int sceneIndex);
    /// Writes the open sub-scenes into the record.
    PlayerData& SavePlayerData(PlayerData& playerData) const;
    /// Closes the open sub-scenes, then with `loadSubScenes` opens those the record names.
    void LoadPlayerData(const PlayerData& playerData, bool loadSubScenes);
    /// Adds the status window's lines, while sub-scenes are open.
    void DrawStatus(std::vector<std::string>& lines) const;

    void OnEnable() override;

    static void Describe(TypeBuilder<SceneChanger>& type);

private:
    void LoadLevel(int nextSceneIndex, bool useLoadingScreen, bool useAsyncLoading, bool forceReload, bool doOverlay);
    Task LoadLevelSync(int nextSceneIndex, bool forceReload, bool doOverlay);
    Task LoadLevelAsync(int nextSceneIndex, bool doOverlay);
    Task LoadLoadingScene(int nextSceneIndex, int loadingSceneIndex, bool loadAsynchronously, bool doOverlay);
    Task PreloadLevelAsync(int nextSceneIndex);
    Task ScheduleForDeletionTask(Ref<GameObject> object);
    Task CloseScene(int sceneIndex);
    /// Holds a load until it is ready and, with manual activation, released; a load that failed clears isLoading.
    Task HoldUntilReleased(std::shared_ptr<Engine::SceneOperation> operation, int nextSceneIndex, bool doOverlay);
    /// Waits for the held operation to be ready, writing its progress.
    Task AwaitReady(std::shared_ptr<Engine::SceneOperation> operation);
    /// With manual activation, until ActivateLoadedScene.
    Task AwaitActivation(int nextSceneIndex);
    /// The settings' loadingDelay, in real time; cut short when the setting drops to 0.
    Task WaitLoadingDelay();
    void ScrapPreload();
    void FinishLoading();

    void OnActiveSceneChanged(Ref<Engine::Scene> newScene);
    void OnSceneInitialised();
    void OnAfterChangeScene(LoadingGame loadingGame);

    /// The active scene as last seen, so that a change knows which scene it left.
    Ref<Engine::Scene> lastActiveScene;
    TaskHandle preloadTask;
};

} // namespace Ovix
