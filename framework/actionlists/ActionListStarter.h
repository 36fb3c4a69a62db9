#pragma once

#include "framework/actionlists/ActionList.h"

namespace Ovix
{

enum class LoadingGame;

enum class SceneLoadCondition
{
    All = 0,
    DueToLoadingSave = 1,
    DueToSwitchingPlayer = 2,
};

/// Runs one list or asset when the scene starts, after a save or a player switch loads it, or when its sub-scene is
/// added; optionally with parameter values first, or once for each of several value sets.
// TODO(SetParametersBase): derive from it for the value sets and AssignParameterValues.
class ActionListStarter : public Component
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
    void OnAddSubScene(Ref<class SubScene> subScene);
    void RunActionLists();
};

} // namespace Ovix
