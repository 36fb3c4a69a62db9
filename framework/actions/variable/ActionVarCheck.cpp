/*
 * Decides a branch by comparing one variable with an entered value or a second variable.
 * AssignParentList picks the local variables, AssignValues resolves both sides into
 * runtimeVariable and runtimeCompareVariable, and End halts the list if a needed side is missing
 * before it leaves the branching to ActionCheck. CheckCondition hands both sides to CompareWith,
 * which chooses the comparison by the variable's type. The factories near the end build ready-made
 * checks against an entered value.
 */
#include "framework/actions/variable/ActionVarCheck.h"

#include "framework/actionlists/ActionVariable.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/Variables.h"
#include "framework/save/Options.h"

#include "engine/core/Enum.h"

namespace Ovix
{

ActionVarCheck::ActionVarCheck()
    : ActionCheck(ActionCategory::Variable, "Check",
                  "Compares a Global, Local or Component variable with a value or with another variable.")
{}

void ActionVarCheck::AssignParentList(ActionList* actionList)
{
    // Has to be set before AssignValues, whose lookups of local variables read it.
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    ActionCheck::AssignParentList(actionList);
}

void ActionVarCheck::AssignValues(const ParameterList* parameters)
{
    // Kept as a copy because CompareWith needs the parameters later, when it converts tokens in
    // the entered text. A null list becomes an empty one.
    ownParameters = parameters ? *parameters : ParameterList{};
    // The same parameter is offered to every value type, since the variable's type is not known
    // before it is resolved below. CompareWith later reads the value that fits.
    intValue = AssignInteger(parameters, checkParameterID, intValue);
    boolValue = AssignBoolean(parameters, checkParameterID, boolValue);
    floatValue = AssignFloat(parameters, checkParameterID, floatValue);
    vector3Value = AssignVector3(parameters, checkParameterID, vector3Value);
    stringValue = AssignString(parameters, checkParameterID, stringValue);

    runtimeVariable = ActionVariable::Resolve(location, variableID, parameters, parameterID, variables,
                                              variablesConstantID, localVariables, isAssetFile)
                          .variable;

    // Cleared first so that EnteredValue does not inherit a variable from an earlier call:
    // CompareWith prefers a non-null second variable to the entered value.
    runtimeCompareVariable = nullptr;
    switch (getVarMethod)
    {
    case GetVarMethod::EnteredValue: break;
    case GetVarMethod::GlobalVariable:
        runtimeCompareVariable =
            GlobalVariables::GetVariable(AssignVariableID(parameters, checkParameterID, compareVariableID), true);
        break;
    case GetVarMethod::LocalVariable:
        runtimeCompareVariable = LocalVariables::GetVariable(compareVariableID, localVariables);
        break;
    case GetVarMethod::ComponentVariable:
    {
        // The parameter is applied after the component lookup, and receives the variable found
        // there, or null if the component is missing.
        const Ref<Variables> component = AssignFile<Variables>(compareVariablesConstantID, compareVariables);
        runtimeCompareVariable = component ? component->GetVariable(compareVariableID) : nullptr;
        runtimeCompareVariable = AssignVariable(parameters, checkParameterID, runtimeCompareVariable);
        break;
    }
    }
}

ActionEnd ActionVarCheck::End(const ActionSteps& actions)
{
    // Tested only when a second variable is wanted, since null is normal for EnteredValue. If both
    // sides are missing, this is the warning that gets logged.
    if (getVarMethod != GetVarMethod::EnteredValue && !runtimeCompareVariable)
    {
        LogWarning("The 'Variable: Check' Action halted the ActionList because it cannot find the " +
                   std::string(Engine::EnumName(getVarMethod)) + " to compare with.");
        return GenerateStopActionEnd();
    }
    if (!runtimeVariable)
    {
        LogWarning("The 'Variable: Check' Action halted the ActionList because it cannot find the " +
                   std::string(ActionVariable::LocationName(location)) + " Variable with an ID of " +
                   std::to_string(variableID));
        return GenerateStopActionEnd();
    }
    return ActionCheck::End(actions);
}

bool ActionVarCheck::CheckCondition()
{
    // End already stops the list in this case; the test keeps a direct call from dereferencing
    // null.
    if (!runtimeVariable)
        return false;
    return CompareWith(*runtimeVariable, runtimeCompareVariable.get());
}

bool ActionVarCheck::CompareWith(const GVar& variable, const GVar* other)
{
    // Types must match exactly, so an Integer is not compared with a PopUp although both are read
    // as integers. A mismatch answers false whatever the condition is.
    if (other && other->type != variable.type)
    {
        LogWarning("Cannot compare " + variable.label + " and " + other->label + " as they are not the same type!");
        return false;
    }

    switch (variable.type)
    {
    case VariableType::Boolean:
        // The inner result says whether the two sides are equal, and boolCondition is then applied
        // to it. A false variable against BoolValue::False gives false == false, which is true, so
        // EqualTo holds.
        return ActionComparison::Compare(
            variable.BooleanValue() == (other ? other->BooleanValue() : boolValue == BoolValue::True), boolCondition);
    case VariableType::Integer:
    case VariableType::PopUp:
        return ActionComparison::Compare(variable.IntegerValue(), intCondition,
                                         other ? other->IntegerValue() : intValue);
    case VariableType::Float:
        return ActionComparison::Compare(variable.FloatValue(), intCondition, other ? other->FloatValue() : floatValue);
    case VariableType::String:
    {
        std::string value = variable.TextValue();
        // ConvertTokens is applied here to entered text only. It runs before the case is lowered,
        // so the text that tokens insert is lowered too.
        std::string compared =
            other ? other->TextValue()
                  : AdvGame::ConvertTokens(stringValue, Options::GetLanguage(), localVariables, &ownParameters);
        if (!checkCase)
        {
            value = Text::ToLower(value);
            compared = Text::ToLower(compared);
        }
        return ActionComparison::Compare(value == compared, boolCondition);
    }
    case VariableType::Vector3:
        if (vectorCondition == VectorCondition::EqualTo)
            return variable.Vector3Value() == (other ? other->Vector3Value() : vector3Value);
        // From here on lengths are compared. Between two variables the squares suffice, as lengths
        // are never negative: (3, 4, 0) gives 25 and beats (0, 0, 4) with 16. Against floatValue
        // the true length is used, so 5 passes a limit of 4. Every length also passes a negative
        // limit, which squaring would spoil by turning -6 into 36.
        if (other)
            return Math::SqrMagnitude(variable.Vector3Value()) > Math::SqrMagnitude(other->Vector3Value());
        return Math::Magnitude(variable.Vector3Value()) > floatValue;
    }
    return false;
}

template <class T>
std::shared_ptr<ActionVarCheck> ActionVarCheck::Make(VariableLocation location, int variableID, T checkValue)
{
    auto action = std::make_shared<ActionVarCheck>();
    action->location = location;
    action->variableID = variableID;
    // The exact type picks the field, so a bool never lands in intValue, and whatever is left goes
    // to stringValue. The other settings keep their defaults, which makes this an equality test
    // against an entered value: CreateNew_Global(3, 10) passes when the integer variable 3 holds
    // 10.
    if constexpr (std::is_same_v<T, int>)
        action->intValue = checkValue;
    else if constexpr (std::is_same_v<T, float>)
        action->floatValue = checkValue;
    else if constexpr (std::is_same_v<T, bool>)
        action->boolValue = checkValue ? BoolValue::True : BoolValue::False;
    else if constexpr (std::is_same_v<T, Vector3>)
        action->vector3Value = checkValue;
    else
        action->stringValue = std::move(checkValue);
    return action;
}

// Defines the three factories for one value type. The header declares each overload by hand, so a
// new type needs a line below, its declarations there and, unless it fits stringValue, a branch in
// Make.
#define OVIX_VAR_CHECK_FACTORIES(T)                                                                            \
    std::shared_ptr<ActionVarCheck> ActionVarCheck::CreateNew_Global(int globalVariableID, T checkValue)       \
    {                                                                                                          \
        return Make(VariableLocation::Global, globalVariableID, std::move(checkValue));                        \
    }                                                                                                          \
    std::shared_ptr<ActionVarCheck> ActionVarCheck::CreateNew_Local(int localVariableID, T checkValue)         \
    {                                                                                                          \
        return Make(VariableLocation::Local, localVariableID, std::move(checkValue));                          \
    }                                                                                                          \
    std::shared_ptr<ActionVarCheck> ActionVarCheck::CreateNew_Component(Ref<Variables> variables,              \
                                                                        int componentVariableID, T checkValue) \
    {                                                                                                          \
        auto action = Make(VariableLocation::Component, componentVariableID, std::move(checkValue));           \
        action->variables = variables;                                                                         \
        return action;                                                                                         \
    }
OVIX_VAR_CHECK_FACTORIES(int)
OVIX_VAR_CHECK_FACTORIES(float)
OVIX_VAR_CHECK_FACTORIES(bool)
OVIX_VAR_CHECK_FACTORIES(Vector3)
OVIX_VAR_CHECK_FACTORIES(std::string)
#undef OVIX_VAR_CHECK_FACTORIES

void ActionVarCheck::Describe(TypeBuilder<ActionVarCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("parameterID", &ActionVarCheck::parameterID)
        .Field("variableID", &ActionVarCheck::variableID)
        .Field("variableNumber", &ActionVarCheck::variableNumber)
        .Field("checkParameterID", &ActionVarCheck::checkParameterID)
        .Field("getVarMethod", &ActionVarCheck::getVarMethod)
        .Field("compareVariableID", &ActionVarCheck::compareVariableID)
        .Field("intValue", &ActionVarCheck::intValue)
        .Field("floatValue", &ActionVarCheck::floatValue)
        .Field("intCondition", &ActionVarCheck::intCondition)
        .Field("isAdditive", &ActionVarCheck::isAdditive)
        .Field("boolValue", &ActionVarCheck::boolValue)
        .Field("boolCondition", &ActionVarCheck::boolCondition)
        .Field("stringValue", &ActionVarCheck::stringValue)
        .Field("checkCase", &ActionVarCheck::checkCase)
        .Field("vector3Value", &ActionVarCheck::vector3Value)
        .Field("vectorCondition", &ActionVarCheck::vectorCondition)
        .Field("location", &ActionVarCheck::location)
        .Field("localVariables", &ActionVarCheck::localVariables)
        .Field("variables", &ActionVarCheck::variables)
        .Field("variablesConstantID", &ActionVarCheck::variablesConstantID)
        .Field("compareVariables", &ActionVarCheck::compareVariables)
        .Field("compareVariablesConstantID", &ActionVarCheck::compareVariablesConstantID);
}
ENGINE_REGISTER(ActionVarCheck);

} // namespace Ovix
