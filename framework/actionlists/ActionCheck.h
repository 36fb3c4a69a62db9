#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

/// The base of actions that branch two ways on a condition: the list follows the True outputs when CheckCondition
/// holds, the Fail outputs otherwise.
class ActionCheck : public Action
{
public:
    ResultAction resultActionTrue = ResultAction::Continue;
    int skipActionTrue = -1;
    Ref<Action> skipActionTrueActual;
    Ref<Cutscene> linkedCutsceneTrue;
    Ref<ActionListAsset> linkedAssetTrue;
    ResultAction resultActionFail = ResultAction::Stop;
    int skipActionFail = -1;
    Ref<Action> skipActionFailActual;
    Ref<Cutscene> linkedCutsceneFail;
    Ref<ActionListAsset> linkedAssetFail;

    ActionCheck();
    ActionCheck(ActionCategory category, std::string title, std::string description);

    ActionEnd End(const ActionSteps& actions) override;
    virtual bool CheckCondition();

    ActionEnd ProcessResult(bool result, const ActionSteps& actions) const;
    void SetOutputs(const ActionEnd& onPass, const ActionEnd& onFail);

    static void Describe(Engine::TypeBuilder<ActionCheck>& type);
};

} // namespace Ovix
