/*
 * Declares an action whose fields say where a pop-up variable is found and whose End branches on
 * that variable's value. The configured fields feed the lookup in AssignValues, and its result is
 * kept separately.
 */
#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// Branches on a pop-up variable: one output for each of its labels.
class ActionVarPopup : public ActionCheckMultiple
{
public:
    int variableID = 0;
    int variableNumber = 0;
    VariableLocation location{};
    Ref<LocalVariables> localVariables;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    int parameterID = -1;
    // Set by AssignValues and cleared by End when the type is not PopUp; while null, End gives a
    // stop.
    std::shared_ptr<GVar> runtimeVariable;

    ActionVarPopup();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionVarPopup> CreateNew_Global(int globalVariableID);
    static std::shared_ptr<ActionVarPopup> CreateNew_Local(int localVariableID);
    static std::shared_ptr<ActionVarPopup> CreateNew_Component(Ref<Variables> variables, int componentVariableID);

    static void Describe(TypeBuilder<ActionVarPopup>& type);
};

} // namespace Ovix
