/*
 * Gives access by ID or label to the variables of a scene, and applies presets to them. The static
 * functions work on the scene's current store, which GetVariable lets the caller replace with
 * another one; the remaining methods work on the store they are called on. Lookups answer the
 * shared record itself, so a change made through it is seen by everyone holding that variable.
 * Unlike the globals, nothing here is downloaded or uploaded.
 */
#include "framework/core/LocalVariables.h"

#include "framework/core/Ovix_TextType.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

namespace
{

// An explicit store takes precedence. The result can still be null when no store is given and the
// scene has none, so callers test it.
Ref<LocalVariables> OrScene(Ref<LocalVariables> localVariables)
{
    return localVariables ? localVariables : VaraZirizev::GetLocalVariables();
}

// Looks in the current scene's store, and passes over an unknown ID in silence.
template <class Setter>
void Set(int id, Setter setter)
{
    if (const std::shared_ptr<GVar> variable = LocalVariables::GetVariable(id))
        setter(*variable);
}

} // namespace

std::shared_ptr<GVar> LocalVariables::GetVariable(int id, Ref<LocalVariables> localVariables)
{
    const Ref<LocalVariables> store = OrScene(localVariables);
    if (!store)
        return nullptr;
    // The first match wins if an ID occurs twice, and null entries are skipped.
    for (const auto& variable : store->localVars)
        if (variable && variable->id == id)
            return variable;
    return nullptr;
}

std::shared_ptr<GVar> LocalVariables::GetVariable(std::string_view name, Ref<LocalVariables> localVariables)
{
    const Ref<LocalVariables> store = OrScene(localVariables);
    if (!store)
        return nullptr;
    for (const auto& variable : store->localVars)
        if (variable && variable->label == name)
            return variable;
    return nullptr;
}

int LocalVariables::GetIntegerValue(int id)
{
    const auto variable = GetVariable(id);
    // A missing variable answers 0 without a warning, so the caller cannot tell it from a stored
    // 0; use GetVariable where that matters.
    return variable ? variable->IntegerValue() : 0;
}

bool LocalVariables::GetBooleanValue(int id)
{
    const auto variable = GetVariable(id);
    return variable && variable->BooleanValue();
}

std::string LocalVariables::GetStringValue(int id, int languageNumber)
{
    const auto variable = GetVariable(id);
    return variable ? variable->GetValue(languageNumber) : std::string();
}

float LocalVariables::GetFloatValue(int id)
{
    const auto variable = GetVariable(id);
    return variable ? variable->FloatValue() : 0.0f;
}

Vector3 LocalVariables::GetVector3Value(int id)
{
    const auto variable = GetVariable(id);
    return variable ? variable->Vector3Value() : Vector3();
}

std::string LocalVariables::GetPopupValue(int id, int languageNumber)
{
    const auto variable = GetVariable(id);
    return variable ? variable->GetPopUpForIndex(variable->val, languageNumber) : std::string();
}

void LocalVariables::SetIntegerValue(int id, int value)
{
    Set(id, [value](GVar& variable) { variable.SetIntegerValue(value); });
}

void LocalVariables::SetBooleanValue(int id, bool value)
{
    Set(id, [value](GVar& variable) { variable.SetBooleanValue(value); });
}

void LocalVariables::SetStringValue(int id, std::string value)
{
    // The text is moved through the reference, which is fine because Set calls the setter at most
    // once, before this function returns.
    Set(id, [&value](GVar& variable) { variable.SetTextValue(std::move(value)); });
}

void LocalVariables::SetFloatValue(int id, float value)
{
    Set(id, [value](GVar& variable) { variable.SetFloatValue(value); });
}

void LocalVariables::SetVector3Value(int id, Vector3 value)
{
    Set(id, [value](GVar& variable) { variable.SetVector3Value(value); });
}

void LocalVariables::SetPopupValue(int id, int value)
{
    SetIntegerValue(id, value);
}

std::vector<std::shared_ptr<GVar>> LocalVariables::GetAllVars()
{
    const Ref<LocalVariables> store = VaraZirizev::GetLocalVariables();
    // The vector is a copy, but it holds the scene's own records.
    return store ? store->localVars : std::vector<std::shared_ptr<GVar>>();
}

// Runtime translations are not saved with the variables, so they are built here for the whole
// store.
void LocalVariables::OnInitGameEngine()
{
    for (const auto& variable : localVars)
        if (variable)
            variable->CreateRuntimeTranslations();
}

void LocalVariables::BackupAllValues()
{
    for (const auto& variable : localVars)
        if (variable)
            variable->BackupValue();
}

void LocalVariables::AssignFromPreset(const VarPreset& varPreset)
{
    // Iterates over a copy, so applying a value may lead to changes in localVars without breaking
    // the loop. Variables that the preset does not mention keep their value.
    for (const auto& variable : std::vector(localVars))
    {
        if (!variable)
            continue;
        // The search goes on after a match: if the preset lists an ID twice, both values are
        // applied in order and the later one stays.
        for (const PresetValue& value : varPreset.presetValues)
        {
            if (value.id != variable->id)
                continue;
            value.ApplyTo(*variable);
        }
    }
}

void LocalVariables::AssignFromPreset(int varPresetID)
{
    // The preset is copied before use because GetPreset points into varPresets, and that pointer
    // would dangle if the list changed while values are applied. An unknown preset ID changes
    // nothing.
    if (const VarPreset* preset = GetPreset(varPresetID))
        AssignFromPreset(VarPreset(*preset));
}

// The pointer is valid only until varPresets is modified; null means no preset has this ID.
const VarPreset* LocalVariables::GetPreset(int varPresetID) const
{
    for (const VarPreset& preset : varPresets)
        if (preset.ID == varPresetID)
            return &preset;
    return nullptr;
}

std::string LocalVariables::GetTranslatableString(int index) const
{
    // The index is a position in localVars, not a variable ID. An index out of range or an empty
    // slot has no text.
    if (index < 0 || index >= static_cast<int>(localVars.size()) || !localVars[index])
        return {};
    return localVars[index]->GetTranslatableString(index);
}

int LocalVariables::GetTranslationID(int index) const
{
    // Uses the same bounds as the text lookup, with -1 for no line.
    if (index < 0 || index >= static_cast<int>(localVars.size()) || !localVars[index])
        return -1;
    return localVars[index]->GetTranslationID(index);
}

Ovix_TextType LocalVariables::GetTranslationType(int) const
{
    return Ovix_TextType::Variable;
}

void LocalVariables::Describe(TypeBuilder<LocalVariables>& type)
{
    type.Field("localVars", &LocalVariables::localVars).Field("varPresets", &LocalVariables::varPresets);
}
ENGINE_REGISTER(LocalVariables);

} // namespace Ovix
