/*
 * Looks up and changes an asset's parameters, and passes requests to run or end it on to others.
 * Run-time parameters are cloned from the defaults when first asked for, overwritten by the values
 * given for a run, and dropped by a reset, after which the next lookup clones the defaults again.
 * Starting goes through AdvGame, which returns the copy that runs; ending goes through the
 * ActionListAssetManager.
 */
#include "framework/actionlists/ActionListAsset.h"

#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

bool ActionListAsset::IsSkippable() const
{
    return isSkippable && actionListType == ActionListType::PauseGameplay;
}

int ActionListAsset::NumParameters() const
{
    return useParameters ? static_cast<int>(parameters.size()) : 0;
}

// The run-time container is searched first, so a value changed earlier wins over the default. With
// defaults of IDs 0 and 3 and an empty container, asking for 3 adds a clone of 3 and returns it,
// and asking again finds that clone. Entries therefore stand in order of first use: find them by
// ID, not by position.
std::shared_ptr<ActionParameter> ActionListAsset::GetParameter(int id)
{
    if (!useParameters || parameters.empty())
        return nullptr;
    for (const std::shared_ptr<ActionParameter>& parameter : *runtimeParameters)
        if (parameter && parameter->ID == id)
            return parameter;
    for (const std::shared_ptr<ActionParameter>& parameter : parameters)
        if (parameter && parameter->ID == id)
        {
            runtimeParameters->push_back(ActionParameter::CopyOf(*parameter, true));
            return runtimeParameters->back();
        }
    return nullptr;
}

std::shared_ptr<ParameterList> ActionListAsset::GetParameters()
{
    if (!useParameters)
        return nullptr;
    // Called for its side effect: missing clones are made, while existing ones keep their current
    // values.
    for (const std::shared_ptr<ActionParameter>& parameter : parameters)
        if (parameter)
            GetParameter(parameter->ID);
    return runtimeParameters;
}

void ActionListAsset::AssignParameterValues(const ParameterList& newParameters)
{
    if (!useParameters)
        return;
    // GetParameter makes a missing clone first, so a value can be assigned before anything has
    // read the parameter.
    for (const std::shared_ptr<ActionParameter>& given : newParameters)
        if (given)
            if (const std::shared_ptr<ActionParameter> target = GetParameter(given->ID))
                target->CopyValues(*given);
}

void ActionListAsset::AfterDownloading()
{
    if (revertToDefaultParametersAfterRunning)
        ResetParameters();
}

void ActionListAsset::ResetParameters()
{
    // Emptied in place: the lists that sync with the asset hold this very container.
    runtimeParameters->clear();
}

Ref<RuntimeActionList> ActionListAsset::Interact()
{
    return AdvGame::RunActionListAsset(this);
}

Ref<RuntimeActionList> ActionListAsset::Interact(const ParameterList& newParameters)
{
    // The values must be in the run-time container before the run starts, because the new copy
    // takes its parameters from there.
    AssignParameterValues(newParameters);
    return Interact();
}

Ref<RuntimeActionList> ActionListAsset::Interact(int parameterID, int parameterValue)
{
    return AdvGame::RunActionListAsset(this, parameterID, parameterValue);
}

Ref<RuntimeActionList> ActionListAsset::RunFromIndex(int i)
{
    return AdvGame::RunActionListAsset(this, i, true);
}

void ActionListAsset::KillAllInstances()
{
    const Ref<ActionListAssetManager> manager = VaraZirizev::GetActionListAssetManager();
    if (!manager)
        return;
    // Null spares no copy, and true goes on past the first running one. Paused records are ended
    // too, but the count covers only those that were running.
    const int ended = manager->EndAssetList(this, nullptr, true);
    OvixDebug::Log("Ended " + Text::FromInt(ended) + " instances of the ActionList Asset '" + Name() + "'", this);
}

void ActionListAsset::Describe(TypeBuilder<ActionListAsset>& type)
{
    type.Field("actions", &ActionListAsset::actions)
        .Field("isSkippable", &ActionListAsset::isSkippable)
        .Field("actionListType", &ActionListAsset::actionListType)
        .Field("unfreezePauseMenus", &ActionListAsset::unfreezePauseMenus)
        .Field("useParameters", &ActionListAsset::useParameters)
        .Field("canRunMultipleInstances", &ActionListAsset::canRunMultipleInstances)
        .Field("canSurviveSceneChanges", &ActionListAsset::canSurviveSceneChanges)
        .Field("revertToDefaultParametersAfterRunning", &ActionListAsset::revertToDefaultParametersAfterRunning)
        .Field("parameters", &ActionListAsset::parameters)
        .Field("tagID", &ActionListAsset::tagID);
}
ENGINE_REGISTER(ActionListAsset);

} // namespace Ovix
