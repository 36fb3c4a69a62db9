#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ChooseSceneBy.h"

namespace Engine
{
class Scene;
enum class LoadSceneMode;
} // namespace Engine

namespace Ovix
{

class SubScene;

/// Whether a scene is opened beside the main one or closed.
enum class SceneAddRemove
{
    Add = 0,
    Remove = 1,
};

/// "Add or remove": opens a scene beside the main one, optionally running its start cutscene, or closes one, and
/// waits until that is done.
class ActionSceneAdd : public Action
{
public:
    /// Frames to wait for the load or unload before giving up.
    static constexpr int maxIterations = 50;

    SceneAddRemove sceneAddRemove = SceneAddRemove::Add;
    bool runCutsceneOnStart = false;
    bool runCutsceneIfAlreadyOpen = false;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;
    int sceneNameParameterID = -1;
    bool awaitingCallback = false;
    int numIterations = 0;

    ActionSceneAdd();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// A list that is killed or reset while this waits leaves no handler behind.
    void Reset(ActionList* actionList) override;
    /// Opens or closes the scene without waiting; a start cutscene still runs once the scene has loaded.
    void Skip() override;

    static std::shared_ptr<ActionSceneAdd> CreateNew_Add(int newSceneIndex, bool runCutsceneOnStart = false);
    static std::shared_ptr<ActionSceneAdd> CreateNew_Add(const std::string& newSceneName,
                                                         bool runCutsceneOnStart = false);
    static std::shared_ptr<ActionSceneAdd> CreateNew_Remove(int removeSceneIndex);
    static std::shared_ptr<ActionSceneAdd> CreateNew_Remove(const std::string& removeSceneName);

    static void Describe(TypeBuilder<ActionSceneAdd>& type);

private:
    float Finish();
    void OnSceneLoaded(Ref<Engine::Scene> scene);
    void OnSceneUnloaded(int sceneIndex);
    static void RunStartCutscene(const SubScene& subScene);

    int runtimeSceneNumber = 0;
    std::string runtimeSceneName;
    /// The scene asked for this run.
    int sceneIndex = -1;
    /// Held from the first call until the action finishes or is destroyed, so that a list killed or skipped while
    /// it waits leaves no handler behind; a load that completes inside the first call is heard too.
    Engine::Subscriptions sceneHooks;
};

} // namespace Ovix
