/*
 * Ends another list through the manager that fits its kind: the scene list manager or the asset
 * manager. listSource makes that choice twice, in AssignValues and again in Run, so it must not
 * change between the two. Run acts on the resolved references, not on the ones the factories set.
 */
#include "framework/actions/flow/ActionStopActionList.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionStopActionList::ActionStopActionList()
    : Action(ActionCategory::ActionList, "Kill", "Stops a scene ActionList, or the copies of an ActionList asset.")
{}

// Only the target of the current source is resolved; the other runtime reference keeps what it
// had. Both sources share parameterID, but constantID serves scene lists alone.
void ActionStopActionList::AssignValues(const ParameterList* parameters)
{
    if (listSource == ActionListSource::InScene)
        runtimeActionList = AssignFile<ActionList>(parameters, parameterID, constantID, actionList);
    else
        runtimeAsset = AssignObject<ActionListAsset>(parameters, parameterID, invActionList);
}

// A missing target or manager makes this do nothing, without a warning, and the result is 0 either
// way.
float ActionStopActionList::Run()
{
    if (listSource == ActionListSource::InScene)
    {
        if (runtimeActionList)
            if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
                manager->EndList(runtimeActionList);
        return 0;
    }
    if (runtimeAsset)
        if (const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager())
            manager->EndAssetList(runtimeAsset, this, killAllInstances);
    return 0;
}

// The source is set explicitly because listSource is otherwise just the enum's zero value.
std::shared_ptr<ActionStopActionList> ActionStopActionList::CreateNew(Ref<ActionList> actionList)
{
    auto action = std::make_shared<ActionStopActionList>();
    action->listSource = ActionListSource::InScene;
    action->actionList = actionList;
    return action;
}

// The declaration defaults killAllInstances to true, while the field itself starts as false, so an
// action built here without that argument differs from a plainly constructed one.
std::shared_ptr<ActionStopActionList> ActionStopActionList::CreateNew(Ref<ActionListAsset> actionListAsset,
                                                                      bool killAllInstances)
{
    auto action = std::make_shared<ActionStopActionList>();
    action->listSource = ActionListSource::AssetFile;
    action->invActionList = actionListAsset;
    action->killAllInstances = killAllInstances;
    return action;
}

void ActionStopActionList::Describe(TypeBuilder<ActionStopActionList>& type)
{
    type.Base<Action>()
        .Field("listSource", &ActionStopActionList::listSource)
        .Field("actionList", &ActionStopActionList::actionList)
        .Field("runtimeActionList", &ActionStopActionList::runtimeActionList)
        .Field("invActionList", &ActionStopActionList::invActionList)
        .Field("constantID", &ActionStopActionList::constantID)
        .Field("parameterID", &ActionStopActionList::parameterID)
        .Field("killAllInstances", &ActionStopActionList::killAllInstances);
}
ENGINE_REGISTER(ActionStopActionList);

} // namespace Ovix
