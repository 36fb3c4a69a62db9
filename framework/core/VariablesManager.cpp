/*
 * Looks up a global variable, a label set or a preset by walking its list for an ID; the first
 * match wins, and nullptr means that none was found.
 */
#include "framework/core/VariablesManager.h"

namespace Ovix
{

std::shared_ptr<GVar> VariablesManager::GetVariable(int id) const
{
    // The list may hold null entries, so each pointer is tested before its ID is read.
    for (const auto& variable : vars)
        if (variable && variable->id == id)
            return variable;
    return nullptr;
}

const PopUpLabelData* VariablesManager::GetPopUpLabelData(int ID) const
{
    if (ID < 1)
        return nullptr;
    // The result points into popUpLabelData itself, so it must not be kept across a change to that
    // vector.
    for (const PopUpLabelData& labels : popUpLabelData)
        if (labels.ID() == ID)
            return &labels;
    return nullptr;
}

const VarPreset* VariablesManager::GetPreset(int varPresetID) const
{
    for (const VarPreset& preset : varPresets)
        if (preset.ID == varPresetID)
            return &preset;
    return nullptr;
}

void VariablesManager::Describe(TypeBuilder<VariablesManager>& type)
{
    type.Field("vars", &VariablesManager::vars)
        .Field("varPresets", &VariablesManager::varPresets)
        .Field("updateRuntime", &VariablesManager::updateRuntime)
        .Field("popUpLabelData", &VariablesManager::popUpLabelData);
}
ENGINE_REGISTER(VariablesManager);

} // namespace Ovix
