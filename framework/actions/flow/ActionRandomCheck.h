#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// Follows one of its outputs at random, optionally never the same one twice in a row (remembered in an Integer
/// variable, or in itself).
class ActionRandomCheck : public ActionCheckMultiple
{
public:
    bool disallowSuccessive = false;
    bool saveToVariable = true;
    /// The last output chosen, without a variable; -1 before the first.
    int ownVarValue = -1;
    int parameterID = -1;
    int variableID = 0;
    VariableLocation location{};
    Ref<Variables> variables;
    int variablesConstantID = 0;
    Ref<LocalVariables> localVariables;
    std::shared_ptr<GVar> runtimeVariable;

    ActionRandomCheck();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// A skip that follows the output already taken counts nothing again.
    void Skip() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionRandomCheck> CreateNew(int numOutputs, bool disallowSuccessive = false);

    static void Describe(TypeBuilder<ActionRandomCheck>& type);

private:
    /// Being skipped after the output was already chosen in this run.
    bool followingStoredResult = false;
    Ref<Variables> runtimeVariables;
};

} // namespace Ovix
