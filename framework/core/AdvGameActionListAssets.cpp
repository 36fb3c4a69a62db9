// AdvGame's runs of action-list assets, apart from its other services.

#include "framework/core/AdvGame.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

Ref<RuntimeActionList> AdvGame::RunActionListAsset(Ref<ActionListAsset> actionListAsset)
{
    // Every run and skip overload ends in the five-argument one. The defaults here are no
    // conversation, i = 0, no skipping, and a place in the skip queue.
    return RunActionListAsset(actionListAsset, Ref<Conversation>(), 0, false, true);
}

Ref<RuntimeActionList> AdvGame::RunActionListAsset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                   int parameterValue)
{
    // A negative ID means there is nothing to set. An ID that the asset lacks is passed over
    // silently and one of the wrong kind is warned about, but the asset runs in all these cases.
    if (actionListAsset && parameterID >= 0 && actionListAsset->NumParameters() > 0)
        if (const std::shared_ptr<ActionParameter> parameter = actionListAsset->GetParameter(parameterID))
        {
            if (parameter->IsIntegerBased())
                parameter->intValue = parameterValue;
            else
                OvixDebug::LogWarning("Cannot update " + actionListAsset->Name() + "'s parameter '" + parameter->label +
                                          "' because it's value is not integer-based.",
                                      actionListAsset);
        }
    // Runs only now, because the run-time copy is made from the asset inside this call and the
    // parameter has to be set before that.
    return RunActionListAsset(actionListAsset);
}

Ref<RuntimeActionList> AdvGame::RunActionListAsset(Ref<ActionListAsset> actionListAsset, Ref<GameObject> parameterValue)
{
    if (actionListAsset && actionListAsset->NumParameters() > 0)
    {
        const std::shared_ptr<ParameterList> parameters = actionListAsset->GetParameters();
        // The list may be absent, empty or start with a null entry; in each case the asset runs
        // with its parameters untouched.
        if (parameters && !parameters->empty() && parameters->front())
        {
            ActionParameter& first = *parameters->front();
            if (first.parameterType == ParameterType::GameObject)
                first.SetValue(parameterValue);
            else
                OvixDebug::LogWarning("Cannot update " + actionListAsset->Name() + "'s parameter '" + first.label +
                                          "' because it is not a GameObject!",
                                      actionListAsset);
        }
    }
    return RunActionListAsset(actionListAsset);
}

// The type of the last argument picks the overload: (asset, 2, true) comes here with i = 2, while
// (asset, 2, 1) sets the parameter with ID 2 to 1.
Ref<RuntimeActionList> AdvGame::RunActionListAsset(Ref<ActionListAsset> actionListAsset, int i, bool addToSkipQueue)
{
    return RunActionListAsset(actionListAsset, Ref<Conversation>(), i, false, addToSkipQueue);
}

Ref<RuntimeActionList> AdvGame::RunActionListAsset(Ref<ActionListAsset> actionListAsset,
                                                   Ref<Conversation> endConversation)
{
    return RunActionListAsset(actionListAsset, endConversation, 0, false, true);
}

Ref<RuntimeActionList> AdvGame::RunActionListAsset(Ref<ActionListAsset> actionListAsset,
                                                   Ref<Conversation> endConversation, int i, bool doSkip,
                                                   bool addToSkipQueue)
{
    // Checked before the asset, so a scene without the manager is reported even when there is
    // nothing to run. A null or empty asset returns without a message.
    const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager();
    if (!manager)
    {
        OvixDebug::LogWarning("Cannot run an ActionList asset file without the presence of the Action List Asset "
                              "Manager component - is this an Ovix scene?");
        return {};
    }
    if (!actionListAsset || actionListAsset->actions.empty())
        return {};

    // The instances are counted before the new copy is made, and the count is passed to MakeCopy
    // along with the asset.
    const Ref<RuntimeActionList> copy =
        ActionListAssetManager::MakeCopy(actionListAsset, manager->GetNumInstances(actionListAsset));
    // The copy receives the actions and run options here. If none could be made, the null
    // reference goes back to the caller, who must test for it.
    if (copy)
        copy->DownloadActions(actionListAsset, endConversation, i, doSkip, addToSkipQueue, false);
    return copy;
}

Ref<RuntimeActionList> AdvGame::SkipActionListAsset(Ref<ActionListAsset> actionListAsset)
{
    // Skipping is an ordinary run with doSkip on, kept out of the skip queue.
    return RunActionListAsset(actionListAsset, Ref<Conversation>(), 0, true, false);
}

// Here i comes before the conversation, the reverse of the five-argument run.
Ref<RuntimeActionList> AdvGame::SkipActionListAsset(Ref<ActionListAsset> actionListAsset, int i,
                                                    Ref<Conversation> endConversation)
{
    return RunActionListAsset(actionListAsset, endConversation, i, true, false);
}

} // namespace Ovix
