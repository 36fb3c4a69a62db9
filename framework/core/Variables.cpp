/*
 * Holds the variables of one object and keeps them in step with what they are linked to. Lookups
 * by ID or name pull the linked value before returning, while Start sets the first direction of
 * transfer for each variable. Empty entries in the list are tolerated throughout.
 */
#include "framework/core/Variables.h"

#include "framework/core/Ovix_TextType.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/remember/RememberVariables.h"

namespace Ovix
{

// The first match wins. The download makes the returned value current, so a lookup can change the
// variable.
std::shared_ptr<GVar> Variables::GetVariable(int id)
{
    for (const auto& variable : vars)
    {
        if (!variable || variable->id != id)
            continue;
        variable->Download(VariableLocation::Component, this);
        return variable;
    }
    return nullptr;
}

// The type is checked after the lookup, so a variable of the wrong type has been downloaded even
// though nothing is returned.
std::shared_ptr<GVar> Variables::GetVariable(int id, VariableType type)
{
    std::shared_ptr<GVar> variable = GetVariable(id);
    return variable && variable->type == type ? variable : nullptr;
}

std::shared_ptr<GVar> Variables::GetVariable(std::string_view name)
{
    for (const auto& variable : vars)
    {
        if (!variable || variable->label != name)
            continue;
        variable->Download(VariableLocation::Component, this);
        return variable;
    }
    return nullptr;
}

std::shared_ptr<GVar> Variables::GetVariable(std::string_view name, VariableType type)
{
    std::shared_ptr<GVar> variable = GetVariable(name);
    return variable && variable->type == type ? variable : nullptr;
}

void Variables::Start()
{
    if (VaraZirizev::GetRuntimeLanguages())
        for (const auto& variable : vars)
            if (variable)
                variable->CreateRuntimeTranslations();

    // Restored values were pushed to their links as they loaded; pulling now would undo them.
    if (const Ref<RememberVariables> remember = GetGameObject()->GetComponent<RememberVariables>();
        remember && remember->LoadedData())
        return;

    // Iterates over a copy, so a link handler that alters vars cannot invalidate the loop.
    for (const auto& variable : std::vector(vars))
    {
        if (!variable)
            continue;
        // Either the link supplies the starting value, or the variable's own value is pushed out
        // to it.
        if (variable->updateLinkOnStart)
            variable->Download(VariableLocation::Component, this);
        else
            variable->Upload(VariableLocation::Component, this);
    }
}

std::string Variables::GetTranslatableString(int index) const
{
    if (index < 0 || index >= static_cast<int>(vars.size()) || !vars[index])
        return {};
    return vars[index]->GetTranslatableString(index);
}

// Returns -1 for an index outside the list or an empty entry.
int Variables::GetTranslationID(int index) const
{
    if (index < 0 || index >= static_cast<int>(vars.size()) || !vars[index])
        return -1;
    return vars[index]->GetTranslationID(index);
}

Ovix_TextType Variables::GetTranslationType(int) const
{
    return Ovix_TextType::Variable;
}

void Variables::Describe(TypeBuilder<Variables>& type)
{
    type.Field("vars", &Variables::vars);
}
ENGINE_REGISTER(Variables);

} // namespace Ovix
