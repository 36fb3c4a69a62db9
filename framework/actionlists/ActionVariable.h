#pragma once

#include "framework/actionlists/Action.h"

#include <string_view>

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// The variable that an action names by its location, ID, parameter and component, found at run time. Every action
/// that names a variable (the variable, inventory, objective and menu actions) finds it through here, in its
/// parameter assignment, and takes the scene's local variables through here when its list is attached.
class ActionVariable
{
public:
    /// The variable found, and the component that holds it (Component location only), for uploading its value.
    struct Found
    {
        std::shared_ptr<GVar> variable;
        Ref<Variables> variables;
    };

    /// A Global variable is the run-time global, its link read first; a Local one comes from `localVariables`, and
    /// never inside an asset; a Component one from the component found by `variablesConstantID` (else `variables`).
    /// A bound parameter replaces the ID (Global, Local), or the variable and its component (Component).
    static Found Resolve(VariableLocation location, int variableID, const ParameterList* parameters, int parameterID,
                         Ref<Variables> variables, int variablesConstantID, Ref<LocalVariables> localVariables,
                         bool isAssetFile);

    /// The local variables of the scene that holds the list's object; `previous` without a list, and the open
    /// scene's when the list's scene has none.
    static Ref<LocalVariables> LocalVariablesOf(const ActionList* actionList, Ref<LocalVariables> previous);

    /// "Global", "Local" or "Component", as warnings name a location.
    static std::string_view LocationName(VariableLocation location);
};

} // namespace Ovix
