#pragma once

#include "framework/actionlists/ActionList.h"

#include <memory>

namespace Ovix
{

class RuntimeActionList;

/// A list of actions that belongs to no scene, kept as content: a menu button's script, an item's interaction, a
/// chapter's start. It never runs itself: each run makes a RuntimeActionList that takes its actions and parameters.
///
/// The run-time parameters are one shared container: the copies and the scene lists that sync with the asset hold
/// that very container (GetParameters), so emptying or refilling it shows in all of them. A single-copy asset's
/// actions are the objects its copy runs; a multi-copy asset gives each copy fresh clones.
class ActionListAsset : public Asset
{
public:
    ActionSteps actions;
    bool isSkippable = true;
    ActionListType actionListType = ActionListType::PauseGameplay;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    bool canRunMultipleInstances = false;
    /// Only when the asset is not skippable.
    bool canSurviveSceneChanges = false;
    /// Run-time values are dropped once each run has taken them.
    bool revertToDefaultParametersAfterRunning = false;
    /// The defaults, which no run changes.
    ParameterList parameters;
    /// Copies of the defaults, made on first use; never null. Run-time state, so not in the field table.
    std::shared_ptr<ParameterList> runtimeParameters = std::make_shared<ParameterList>();
    int tagID = 0;

    bool IsSkippable() const;
    /// The defaults' count, 0 unless the asset uses parameters.
    int NumParameters() const;
    const ParameterList& DefaultParameters() const { return parameters; }
    /// The run-time parameter with that ID, copied from the default of that ID on first use; null without one.
    std::shared_ptr<ActionParameter> GetParameter(int id);
    /// The shared run-time container, every default's copy made; null unless the asset uses parameters.
    std::shared_ptr<ParameterList> GetParameters();
    /// Copies the values of each given parameter into the run-time one of its ID; other IDs are ignored.
    void AssignParameterValues(const ParameterList& newParameters);
    /// Called by each copy once it has taken the parameters.
    void AfterDownloading();
    void ResetParameters();

    /// Runs from the first action, joining the skip queue. Null when nothing runs.
    Ref<RuntimeActionList> Interact();
    Ref<RuntimeActionList> Interact(const ParameterList& newParameters);
    Ref<RuntimeActionList> Interact(int parameterID, int parameterValue);
    Ref<RuntimeActionList> RunFromIndex(int i);
    /// Ends every running copy.
    void KillAllInstances();

    static void Describe(TypeBuilder<ActionListAsset>& type);
};

} // namespace Ovix
