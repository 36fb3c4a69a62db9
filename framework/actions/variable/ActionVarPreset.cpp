/*
 * Applies a preset to a whole set of variables at once instead of setting them one by one.
 * AssignValues settles the preset ID, then Run sends it either to the scene's local variables or
 * to the runtime globals. AssignParentList has to come before Run, which reads the localVariables
 * it sets.
 */
#include "framework/actions/variable/ActionVarPreset.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

ActionVarPreset::ActionVarPreset()
    : Action(ActionCategory::Variable, "Assign preset", "Gives the Global or Local variables the values of a preset.")
{}

void ActionVarPreset::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionVarPreset::AssignValues(const ParameterList* parameters)
{
    presetID = AssignInteger(parameters, parameterID, presetID);
}

float ActionVarPreset::Run()
{
    // An asset has no scene of its own, so even a Local preset there is taken from the globals.
    if (location == VariableLocation::Local && !isAssetFile)
    {
        // Without local variables nothing is applied; the return below keeps a Local preset from
        // falling through to the globals.
        if (localVariables)
            localVariables->AssignFromPreset(presetID);
        return 0;
    }
    // Any location but Local also ends up here. If there are no runtime variables, the action does
    // nothing.
    if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
        runtimeVariables->AssignFromPreset(presetID, ignoreOptionLinked);
    return 0;
}

std::shared_ptr<ActionVarPreset> ActionVarPreset::CreateNew_Global(int presetID)
{
    // The location keeps its zero value, which Run treats as global as long as that value is not
    // Local.
    auto action = std::make_shared<ActionVarPreset>();
    action->presetID = presetID;
    return action;
}

std::shared_ptr<ActionVarPreset> ActionVarPreset::CreateNew_Local(int presetID)
{
    auto action = CreateNew_Global(presetID);
    action->location = VariableLocation::Local;
    return action;
}

void ActionVarPreset::Describe(TypeBuilder<ActionVarPreset>& type)
{
    type.Base<Action>()
        .Field("location", &ActionVarPreset::location)
        .Field("presetID", &ActionVarPreset::presetID)
        .Field("parameterID", &ActionVarPreset::parameterID)
        .Field("ignoreOptionLinked", &ActionVarPreset::ignoreOptionLinked)
        .Field("localVariables", &ActionVarPreset::localVariables);
}
ENGINE_REGISTER(ActionVarPreset);

} // namespace Ovix
