/*
 * Captures the values of a set of variables, keyed by variable ID, and writes them back on
 * request. Updating a preset against the current variables keeps the values it already holds, so
 * only additions and removals change it.
 */
#include "framework/core/VarPreset.h"

#include "framework/core/GVar.h"

#include <algorithm>

namespace Ovix
{

PresetValue::PresetValue(const GVar& variable)
    : id(variable.id), val(variable.val), floatVal(variable.floatVal), textVal(variable.textVal),
      vector3Val(variable.vector3Val)
{}

void PresetValue::Describe(TypeBuilder<PresetValue>& type)
{
    type.Field("id", &PresetValue::id)
        .Field("val", &PresetValue::val)
        .Field("floatVal", &PresetValue::floatVal)
        .Field("textVal", &PresetValue::textVal)
        .Field("vector3Val", &PresetValue::vector3Val);
}

void PresetValue::ApplyTo(GVar& variable) const
{
    variable.SetIntegerValue(val);
    variable.SetFloatValue(floatVal);
    variable.SetTextValue(textVal);
    variable.SetVector3Value(vector3Val);
}

VarPreset::VarPreset(const std::vector<std::shared_ptr<GVar>>& vars, const std::vector<int>& idArray)
    : label("New preset")
{
    for (const auto& variable : vars)
        if (variable)
            presetValues.emplace_back(*variable);
    // Counts up from 0 in a single pass, which relies on ascending IDs: 0, 1, 3 gives 2.
    for (const int taken : idArray)
        if (taken == ID)
            ++ID;
}

void VarPreset::UpdateCollection(const std::vector<std::shared_ptr<GVar>>& vars)
{
    for (const auto& variable : vars)
        if (variable)
            UpdateCollection(*variable);

    // Null entries match nothing, and an empty list of variables clears the preset.
    std::erase_if(presetValues, [&vars](const PresetValue& value) {
        return std::none_of(vars.begin(), vars.end(), [&value](const std::shared_ptr<GVar>& variable) {
            return variable && variable->id == value.id;
        });
    });
}

void VarPreset::UpdateCollection(const GVar& variable)
{
    // Passing the ID picks the lookup that never adds, so a stored value is not overwritten.
    if (!GetPresetValue(variable.id))
        presetValues.emplace_back(variable);
}

PresetValue& VarPreset::GetPresetValue(const GVar& variable)
{
    for (PresetValue& value : presetValues)
        if (value.id == variable.id)
            return value;
    // The reference points into the vector, so a later addition or removal may invalidate it.
    return presetValues.emplace_back(variable);
}

const PresetValue* VarPreset::GetPresetValue(int variableID) const
{
    for (const PresetValue& value : presetValues)
        if (value.id == variableID)
            return &value;
    return nullptr;
}

void VarPreset::Describe(TypeBuilder<VarPreset>& type)
{
    type.Field("label", &VarPreset::label).Field("ID", &VarPreset::ID).Field("presetValues", &VarPreset::presetValues);
}

} // namespace Ovix
