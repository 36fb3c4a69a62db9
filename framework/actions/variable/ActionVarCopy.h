/*
 * Declares an action that keeps two matching sets of fields, one for the variable read and one for
 * the variable written. Each side has its own location, variable ID, parameter ID and Variables
 * reference, while both share one localVariables. The runtime fields stand apart from the
 * configured ones.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Ovix
{

class LocalVariables;
// This opaque declaration is enough to hold the enum by value but names no enumerators, so the
// locations below start from {}, the zero value.
enum class VariableLocation;

/// Copies one variable's value into another, converting it to the target's type.
class ActionVarCopy : public Action
{
public:
    int oldParameterID = -1;
    int oldVariableID = 0;
    VariableLocation oldLocation{};
    int newParameterID = -1;
    int newVariableID = 0;
    VariableLocation newLocation{};
    Ref<Variables> oldVariables;
    int oldVariablesConstantID = 0;
    Ref<Variables> newVariables;
    int newVariablesConstantID = 0;
    Ref<LocalVariables> localVariables;
    std::shared_ptr<GVar> oldRuntimeVariable;
    std::shared_ptr<GVar> newRuntimeVariable;
    Ref<Variables> newRuntimeVariables;

    ActionVarCopy();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    static std::shared_ptr<ActionVarCopy> CreateNew(VariableLocation fromVariableLocation, Ref<Variables> fromVariables,
                                                    int fromVariableID, VariableLocation toVariableLocation,
                                                    Ref<Variables> toVariables, int toVariableID);

    static void Describe(TypeBuilder<ActionVarCopy>& type);
};

} // namespace Ovix
