/*
 * Holds the settings of a check on one variable, together with the variables they resolve to. The
 * ID, location and link fields say where to look; AssignValues turns them into the two runtime
 * pointers, which End and CheckCondition read. Which entered value and which condition count
 * depends on the type of the variable found.
 */
#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

class LocalVariables;
// An enum class declared without a body has int beneath it and counts as complete, so the class
// can hold one by value without seeing the enumerators.
enum class VariableLocation;

/// Branches on a variable: compared with an entered value or with another variable. A variable that cannot be found
/// stops the list.
class ActionVarCheck : public ActionCheck
{
public:
    /// What the variable is compared with.
    enum class GetVarMethod
    {
        EnteredValue = 0,
        GlobalVariable = 1,
        LocalVariable = 2,
        ComponentVariable = 3,
    };

    int parameterID = -1;
    int variableID = 0;
    int variableNumber = 0;
    // Serves the side compared with: it may replace an entered value, the ID of a global variable
    // or the component variable. parameterID serves the variable being checked.
    int checkParameterID = -1;
    GetVarMethod getVarMethod = GetVarMethod::EnteredValue;
    int compareVariableID = 0;
    int intValue = 0;
    // Doubles as the length limit for a vector when vectorCondition is not EqualTo and there is no
    // second variable.
    float floatValue = 0;
    // Used for integers, pop-ups and floats; booleans and strings go by boolCondition, vectors by
    // vectorCondition.
    IntCondition intCondition = IntCondition::EqualTo;
    /// Designer setting only.
    bool isAdditive = false;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    std::string stringValue;
    // When false, both texts are lowered before they are compared.
    bool checkCase = true;
    Vector3 vector3Value{};
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    VariableLocation location{};
    Ref<LocalVariables> localVariables;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    Ref<Variables> compareVariables;
    int compareVariablesConstantID = 0;
    std::shared_ptr<GVar> runtimeVariable;
    // Stays null for EnteredValue, which is how CompareWith knows to use the entered value.
    std::shared_ptr<GVar> runtimeCompareVariable;

    ActionVarCheck();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    ActionEnd End(const ActionSteps& actions) override;
    bool CheckCondition() override;

    // The argument's type selects the overload and with it the field that is filled, so a decimal
    // literal needs the f suffix to be taken as a float.
    static std::shared_ptr<ActionVarCheck> CreateNew_Global(int globalVariableID, int checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Global(int globalVariableID, float checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Global(int globalVariableID, bool checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Global(int globalVariableID, Vector3 checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Global(int globalVariableID, std::string checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Local(int localVariableID, int checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Local(int localVariableID, float checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Local(int localVariableID, bool checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Local(int localVariableID, Vector3 checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Local(int localVariableID, std::string checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                               int checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                               float checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                               bool checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                               Vector3 checkValue);
    static std::shared_ptr<ActionVarCheck> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                               std::string checkValue);

    static void Describe(TypeBuilder<ActionVarCheck>& type);

private:
    bool CompareWith(const GVar& variable, const GVar* other);
    template <class T>
    static std::shared_ptr<ActionVarCheck> Make(VariableLocation location, int variableID, T checkValue);

    // Read when tokens in stringValue are converted, which happens after AssignValues has
    // returned.
    ParameterList ownParameters;
};

} // namespace Ovix
