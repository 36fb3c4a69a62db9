#pragma once

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/SetParametersBase.h"

namespace Ovix
{

enum class LoadingGame;
class SubScene;

enum class SceneLoadCondition
{
    All = 0,
    DueToLoadingSave = 1,
    DueToSwitchingPlayer = 2,
};

/// Runs one list or asset when the scene starts, after a save or a player switch loads it, or when its sub-scene is
/// added; optionally with parameter values first, or once for each of several value sets.
class ActionListStarter : public SetParametersBase
{
public:
    ActionListSource actionListSource = ActionListSource::InScene;
    Ref<ActionList> actionList;
    Ref<ActionListAsset> actionListAsset;
    bool runOnStart = false;
    bool runOnLoad = false;
    SceneLoadCondition sceneLoadCondition = SceneLoadCondition::All;
    bool setParameters = false;
    bool runMultipleTimes = false;
    bool runInstantly = false;

    void OnEnable() override;

    /// Runs while the game is playing.
    void RunActionList();
    std::vector<Ref<ActionListAsset>> GetReferencedActionListAssets() const;

    static void Describe(TypeBuilder<ActionListStarter>& type);

private:
    void OnStartScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnAddSubScene(Ref<SubScene> subScene);
    void RunActionLists();
    /// After a load of the given kind; by the scene-load condition when players may be switched.
    void RunAfterLoad(LoadingGame loadingGame);
    void RunOrSkip(Ref<ActionListAsset> asset);
};

} // namespace Ovix
