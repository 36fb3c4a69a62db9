#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// Gives the global or the scene's local variables the values of one of their presets.
class ActionVarPreset : public Action
{
public:
    VariableLocation location{};
    int presetID = 0;
    int parameterID = -1;
    /// Global presets only: variables linked to the options keep their values.
    bool ignoreOptionLinked = false;
    Ref<LocalVariables> localVariables;

    ActionVarPreset();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionVarPreset> CreateNew_Global(int presetID);
    static std::shared_ptr<ActionVarPreset> CreateNew_Local(int presetID);

    static void Describe(TypeBuilder<ActionVarPreset>& type);
};

} // namespace Ovix
