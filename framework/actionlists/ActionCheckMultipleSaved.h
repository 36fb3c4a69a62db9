#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// The base of multi-way actions whose choice leaves a mark (a count, the last output taken), kept in an Integer
/// variable with saveToVariable, else in the action. A skip that follows the output already taken in this run makes no
/// choice, so it leaves no second mark.
class ActionCheckMultipleSaved : public ActionCheckMultiple
{
public:
    bool saveToVariable = true;
    int parameterID = -1;
    int variableID = 0;
    VariableLocation location{};
    Ref<LocalVariables> localVariables;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    std::shared_ptr<GVar> runtimeVariable;
    Ref<Variables> runtimeVariables;

    using ActionCheckMultiple::ActionCheckMultiple;

    void AssignParentList(ActionList* actionList) override;
    /// Finds the variable, only with saveToVariable.
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    /// The stored output while a skip follows it; otherwise Choose's.
    ActionEnd End(const ActionSteps& actions) final;

    static void Describe(TypeBuilder<ActionCheckMultipleSaved>& type);

protected:
    virtual ActionEnd Choose(const ActionSteps& actions) = 0;
    /// Writes the variable's new value to its link.
    void UploadVariable();

private:
    bool followingStoredResult = false;
};

} // namespace Ovix
