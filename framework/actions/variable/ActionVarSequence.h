#pragma once

#include "framework/actionlists/ActionCheckMultiple.h"

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// Follows its outputs in turn, one more each time it runs, counting in an Integer variable (from 1) or in itself.
class ActionVarSequence : public ActionCheckMultiple
{
public:
    int parameterID = -1;
    int variableID = 0;
    bool doLoop = false;
    bool saveToVariable = true;
    /// The count without a variable: lives as long as the list or its copy, and is not saved.
    int ownVarValue = 0;
    VariableLocation location{};
    Ref<LocalVariables> localVariables;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    std::shared_ptr<GVar> runtimeVariable;
    Ref<Variables> runtimeVariables;

    ActionVarSequence();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    /// A skip that follows the output already taken counts nothing again.
    void Skip() override;
    ActionEnd End(const ActionSteps& actions) override;

    static std::shared_ptr<ActionVarSequence> CreateNew(int numOutcomes, bool doLoop);

    static void Describe(TypeBuilder<ActionVarSequence>& type);

private:
    /// Being skipped after the output was already chosen in this run.
    bool followingStoredResult = false;
};

} // namespace Ovix
