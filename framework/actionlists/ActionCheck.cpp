/*
 * Turns a yes-or-no condition into the list's next move. End asks the virtual CheckCondition and
 * hands the answer to ProcessResult, which builds the ActionEnd from either the True or the Fail
 * set of fields. A derived check can therefore override CheckCondition alone, while SetOutputs
 * fills both sets from ready-made endings.
 */
#include "framework/actionlists/ActionCheck.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/Cutscene.h"

namespace Ovix
{

ActionCheck::ActionCheck()
{
    // One socket for each outcome, in place of the single one that Action starts with.
    numSockets = 2;
}

ActionCheck::ActionCheck(ActionCategory category, std::string title, std::string description)
    : Action(category, std::move(title), std::move(description))
{
    numSockets = 2;
}

ActionEnd ActionCheck::End(const ActionSteps& actions)
{
    return ProcessResult(CheckCondition(), actions);
}

bool ActionCheck::CheckCondition()
{
    // A check without an override takes the Fail outputs, which stop the list unless they are
    // changed.
    return false;
}

ActionEnd ActionCheck::ProcessResult(bool result, const ActionSteps& actions) const
{
    // The jump is resolved against `actions` on each call and nothing is written back, so the
    // method can be const.
    if (result)
        return GenerateActionEnd(resultActionTrue, linkedAssetTrue, linkedCutsceneTrue, skipActionTrue,
                                 skipActionTrueActual, actions);
    return GenerateActionEnd(resultActionFail, linkedAssetFail, linkedCutsceneFail, skipActionFail,
                             skipActionFailActual, actions);
}

void ActionCheck::SetOutputs(const ActionEnd& onPass, const ActionEnd& onFail)
{
    // Target actions are copied as Refs, so they still belong to the list that holds them.
    resultActionTrue = onPass.resultAction;
    skipActionTrue = onPass.skipAction;
    skipActionTrueActual = onPass.skipActionActual;
    linkedCutsceneTrue = onPass.linkedCutscene;
    linkedAssetTrue = onPass.linkedAsset;
    resultActionFail = onFail.resultAction;
    skipActionFail = onFail.skipAction;
    skipActionFailActual = onFail.skipActionActual;
    linkedCutsceneFail = onFail.linkedCutscene;
    linkedAssetFail = onFail.linkedAsset;
}

void ActionCheck::Describe(TypeBuilder<ActionCheck>& type)
{
    type.Base<Action>()
        .Field("resultActionTrue", &ActionCheck::resultActionTrue)
        .Field("skipActionTrue", &ActionCheck::skipActionTrue)
        .Field("skipActionTrueActual", &ActionCheck::skipActionTrueActual)
        .Field("linkedCutsceneTrue", &ActionCheck::linkedCutsceneTrue)
        .Field("linkedAssetTrue", &ActionCheck::linkedAssetTrue)
        .Field("resultActionFail", &ActionCheck::resultActionFail)
        .Field("skipActionFail", &ActionCheck::skipActionFail)
        .Field("skipActionFailActual", &ActionCheck::skipActionFailActual)
        .Field("linkedCutsceneFail", &ActionCheck::linkedCutsceneFail)
        .Field("linkedAssetFail", &ActionCheck::linkedAssetFail);
}
ENGINE_REGISTER(ActionCheck);

} // namespace Ovix
