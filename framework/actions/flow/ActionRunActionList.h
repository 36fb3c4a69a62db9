#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class RuntimeActionList;
enum class ActionListSource;

/// Runs a scene list or an asset, from its start or from a chosen action, optionally first giving it parameter
/// values; the list goes on at once or waits until the other ends.
class ActionRunActionList : public Action
{
public:
    enum class RunMode
    {
        RunOnly = 0,
        SetParametersAndRun = 1,
        SetParametersOnly = 2,
    };

    ActionListSource listSource{};
    Ref<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    Ref<ActionListAsset> invActionList;
    int assetParameterID = -1;
    bool runFromStart = true;
    int jumpToAction = 0;
    int jumpToActionParameterID = -1;
    Ref<Action> jumpToActionActual;
    /// Older data lacks it: such an action is given one output that stops, and the flag.
    bool runInParallel = false;
    /// Set by the running list before each run: a child of a skippable list is not queued for skipping itself.
    bool isSkippable = false;
    /// The values to send, one for each of the target's parameters.
    ParameterList localParameters;
    /// For each value, a parameter of the running list whose value it takes (-1 for none).
    std::vector<int> parameterIDs;
    /// Older data's way of saying SetParametersAndRun.
    bool setParameters = false;
    Ref<RuntimeActionList> runtimeActionList;
    RunMode runMode = RunMode::RunOnly;
    bool hasUpgradedAgain = false;

    ActionRunActionList();

    void AssignParentList(ActionList* list) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionRunActionList> CreateNew(Ref<ActionList> actionList, int startingActionIndex = 0,
                                                          bool waitUntilFinish = false);
    static std::shared_ptr<ActionRunActionList> CreateNew(Ref<ActionListAsset> actionListAsset,
                                                          int startingActionIndex = 0, bool waitUntilFinish = false);

    static void Describe(TypeBuilder<ActionRunActionList>& type);

private:
    void Upgrade();
    bool IsAsset() const;
    /// The target is missing, or running it would run this action again.
    bool RefusesAsset() const;
    bool RefusesList() const;
    int StartIndex(const ActionSteps& targetActions) const;
    /// Whether the action ends here, with SetParametersOnly.
    bool SendParametersToTarget();
    void SendParameters(const ParameterList& targets, bool sendingToAsset);
    float StartAsset();
    float StartList();
    bool TargetIsRunning() const;

    Ref<ActionList> parentList;
    Ref<ActionListAsset> runtimeAsset;
    Ref<ActionList> runtimeList;
    /// The values have been matched to the target's parameters.
    bool parametersMatched = false;
};

} // namespace Ovix
