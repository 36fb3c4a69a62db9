/*
 * Refreshes the component variables from their links before saving, and pushes the restored values
 * out to those links after loading. Both directions go through Variables(), which finds the
 * component and keeps it.
 */
#include "framework/save/remember/RememberVariables.h"

#include "framework/core/GVar.h"
#include "framework/core/Variables.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/remember/VariablesData.h"

namespace Ovix
{

std::string RememberVariables::SaveData()
{
    VariablesData data;
    if (const Ref<Ovix::Variables> own = Variables())
    {
        // The stored value is the linked one of this moment.
        for (const std::shared_ptr<GVar>& variable : std::vector(own->vars))
            if (variable)
                variable->Download(VariableLocation::Component, own);
        data.variablesData = SaveSystem::CreateVariablesData(own->vars, false, VariableLocation::Component);
    }
    // Unlike the other kinds, this record carries no ID and is never prevented: component variables always come back.
    return Serializer::SaveScriptData(data);
}

void RememberVariables::LoadData(const std::string& stringData)
{
    // The read is handed the flag that LoadedData() reports, which is how the variables learn that
    // their values were restored.
    const std::optional<VariablesData> data = ReadRecord<VariablesData>(stringData, &loadedData);
    const Ref<Ovix::Variables> own = Variables();
    if (!data || !own)
        return;
    // The list is replaced first, so the loop uploads restored values. It walks a copy, so an
    // upload that changes the list cannot upset the iteration.
    own->vars = SaveSystem::UnloadVariablesData(data->variablesData, own->vars, false);
    for (const std::shared_ptr<GVar>& variable : std::vector(own->vars))
        if (variable)
            variable->Upload(VariableLocation::Component, own);
}

Ref<Ovix::Variables> RememberVariables::Variables()
{
    // Only a successful search is kept; while the result is null, the next call looks again.
    if (!variables)
        variables = GetGameObject()->GetComponent<Ovix::Variables>();
    return variables;
}

void RememberVariables::Describe(TypeBuilder<RememberVariables>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberVariables);

} // namespace Ovix
