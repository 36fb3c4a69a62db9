/*
 * Reads, writes and synchronises the run-time globals through the one list held by the persistent
 * RuntimeVariables, which is looked up afresh on each call. Typed getters go through FindToRead,
 * which can refresh the record from its link before the value is read; typed setters go through
 * Set, which changes the record first and can then push it to the link. UploadAll, DownloadAll and
 * BackupAll walk a copy of the list. No record is cached here, so the next call sees the new
 * records after a load.
 */
#include "framework/core/GlobalVariables.h"

#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/VariablesString.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Points into the live list, without copying it. Null means there is no store, which callers keep
// apart from a store with an empty list.
const std::vector<std::shared_ptr<GVar>>* Globals()
{
    const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables();
    return runtimeVariables ? &runtimeVariables->globalVars : nullptr;
}

std::shared_ptr<GVar> Find(int id)
{
    const auto* globals = Globals();
    if (!globals)
        return nullptr;
    // Null entries are skipped, and with duplicate IDs the first in list order wins.
    for (const auto& variable : *globals)
        if (variable && variable->id == id)
            return variable;
    return nullptr;
}

/// For the getters, which warn about an unknown ID.
std::shared_ptr<GVar> FindToRead(int id, bool synchronise)
{
    // Without a store the answer is null and no warning is logged; the warning below is kept for
    // an ID that the existing list lacks.
    if (!Globals())
        return nullptr;
    std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(id, synchronise);
    if (!variable)
        OvixDebug::LogWarning("Variable with ID=" + Text::FromInt(id) + " not found!");
    return variable;
}

// Shared path of the setters. The upload has to follow the setter, or the link would receive the
// old value. Nothing is downloaded first, since the new value replaces the old one anyway.
template <class Setter>
void Set(int id, bool synchronise, Setter setter)
{
    const std::shared_ptr<GVar> variable = Find(id);
    if (!variable)
        return;
    setter(*variable);
    if (synchronise)
        variable->Upload(VariableLocation::Global);
}

} // namespace

std::vector<std::shared_ptr<GVar>> GlobalVariables::GetAllVars()
{
    const auto* globals = Globals();
    // Copies the list but not the records: changes to a returned variable reach the global itself,
    // while adding to or removing from the returned vector does not touch the store.
    return globals ? *globals : std::vector<std::shared_ptr<GVar>>();
}

std::shared_ptr<GVar> GlobalVariables::GetVariable(int id, bool synchronise)
{
    std::shared_ptr<GVar> variable = Find(id);
    if (variable && synchronise)
        variable->Download(VariableLocation::Global);
    return variable;
}

std::shared_ptr<GVar> GlobalVariables::GetVariable(std::string_view name, bool synchronise)
{
    const auto* globals = Globals();
    if (!globals)
        return nullptr;
    for (const auto& variable : *globals)
    {
        // Labels must match exactly, including case; the first match is taken.
        if (!variable || variable->label != name)
            continue;
        if (synchronise)
            variable->Download(VariableLocation::Global);
        return variable;
    }
    return nullptr;
}

int GlobalVariables::GetIntegerValue(int id, bool synchronise)
{
    const auto variable = FindToRead(id, synchronise);
    return variable ? variable->IntegerValue() : 0;
}

bool GlobalVariables::GetBooleanValue(int id, bool synchronise)
{
    const auto variable = FindToRead(id, synchronise);
    return variable && variable->BooleanValue();
}

float GlobalVariables::GetFloatValue(int id, bool synchronise)
{
    const auto variable = FindToRead(id, synchronise);
    return variable ? variable->FloatValue() : 0.0f;
}

Vector3 GlobalVariables::GetVector3Value(int id, bool synchronise)
{
    const auto variable = FindToRead(id, synchronise);
    return variable ? variable->Vector3Value() : Vector3();
}

std::string GlobalVariables::GetStringValue(int id, bool synchronise, int languageNumber)
{
    const auto variable = FindToRead(id, synchronise);
    return variable ? variable->GetValue(languageNumber) : std::string();
}

std::string GlobalVariables::GetPopupValue(int id, bool synchronise, int languageNumber)
{
    const auto variable = FindToRead(id, synchronise);
    // The index is read from val after FindToRead has downloaded the variable, so the label
    // belongs to the refreshed choice.
    return variable ? variable->GetPopUpForIndex(variable->val, languageNumber) : std::string();
}

void GlobalVariables::SetIntegerValue(int id, int value, bool synchronise)
{
    Set(id, synchronise, [value](GVar& variable) { variable.SetIntegerValue(value); });
}

void GlobalVariables::SetBooleanValue(int id, bool value, bool synchronise)
{
    Set(id, synchronise, [value](GVar& variable) { variable.SetBooleanValue(value); });
}

void GlobalVariables::SetStringValue(int id, std::string value, bool synchronise)
{
    // Captured by reference so that the text can be moved into the variable. Set runs the setter
    // at most once and before returning, so the reference stays valid.
    Set(id, synchronise, [&value](GVar& variable) { variable.SetTextValue(std::move(value)); });
}

void GlobalVariables::SetFloatValue(int id, float value, bool synchronise)
{
    Set(id, synchronise, [value](GVar& variable) { variable.SetFloatValue(value); });
}

void GlobalVariables::SetVector3Value(int id, Vector3 value, bool synchronise)
{
    Set(id, synchronise, [value](GVar& variable) { variable.SetVector3Value(value); });
}

void GlobalVariables::SetPopupValue(int id, int value, bool synchronise)
{
    // A PopUp keeps its choice in val like an Integer, and the variable's own setter clamps it to
    // the labels.
    SetIntegerValue(id, value, synchronise);
}

void GlobalVariables::UploadAll()
{
    // Each options-linked upload would download every global, overwriting script-linked values that were only just
    // loaded, and store the options again: upload the others first, then store the options once.
    const std::vector<std::shared_ptr<GVar>> globals = GetAllVars();
    bool anyOptionsLinked = false;
    for (const auto& variable : globals)
    {
        if (!variable)
            continue;
        if (variable->link == VarLink::OptionsData)
            anyOptionsLinked = true;
        else
            variable->Upload(VariableLocation::Global);
    }
    // With three options-linked globals the options are still stored once, after the loop has
    // uploaded the others.
    if (anyOptionsLinked)
        StoreOptionsLinked();
}

void GlobalVariables::DownloadAll()
{
    // The copied list keeps this loop valid, and its records alive, even if a download leads to
    // the store's list being changed.
    for (const auto& variable : GetAllVars())
        if (variable)
            variable->Download(VariableLocation::Global);
}

void GlobalVariables::BackupAll()
{
    for (const auto& variable : GetAllVars())
        if (variable)
            variable->BackupValue();
}

void GlobalVariables::StoreOptionsLinked()
{
    const Ref<Options> options = VaraZirizev::GetOptions();
    if (!options)
        return;
    options->SavePrefs(true);
}

} // namespace Ovix
