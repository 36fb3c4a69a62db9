/*
 * Works out a new value for one variable, by rules that depend on the variable's type, and stores
 * it. AssignValues takes values from parameters, converts tokens and looks up the variable; Run
 * and Skip both hand that variable to SetVariable and differ only in a flag that lets a numeric
 * increase start from the backup. SetVariable gets numbers from IntegerOperand or FloatOperand and
 * texts from NewText, then uploads the variable and notifies the action list manager.
 * AssignParentList has to come first, because the lookup and the token conversion use
 * localVariables.
 */
#include "framework/actions/variable/ActionVarSet.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionVariable.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GVar.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/interface/Menu.h"
#include "framework/interface/MenuElement.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/menus/MenuInput.h"
#include "framework/save/Options.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ovix
{

namespace
{

/// From 0 up to, but not including, `operand`; 0 for an operand of 0.
int RandomBelow(int operand)
{
    // The sign is taken off for the draw and put back after it: an operand of 5 gives 0 to 4, and
    // -5 gives -4 to 0.
    if (operand >= 0)
        return Engine::Random::Range(0, operand);
    return -Engine::Random::Range(0, -operand);
}

/// A formula's value as a whole number, truncated toward zero; none when it is no number or does not fit.
std::optional<int> WholeNumber(std::optional<double> value)
{
    // NaN would pass both range comparisons below, since each is false for it, and converting it
    // to int is undefined, so it has to be caught here.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double truncated = std::trunc(*value);
    // The comparison is made in double, which holds both int limits exactly. Truncating first lets
    // 2147483647.9 through as 2147483647, while 2147483648 is refused; -2.9 becomes -2.
    if (truncated < std::numeric_limits<int>::min() || truncated > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(truncated);
}

} // namespace

ActionVarSet::ActionVarSet()
    : Action(
          ActionCategory::Variable, "Set",
          "Sets a Global, Local or Component variable to a value, an increase, a random number, a formula or a text.")
{}

void ActionVarSet::AssignParentList(ActionList* actionList)
{
    localVariables = ActionVariable::LocalVariablesOf(actionList, localVariables);
    Action::AssignParentList(actionList);
}

void ActionVarSet::AssignValues(const ParameterList* parameters)
{
    ownParameters = parameters ? *parameters : ParameterList{};
    // One parameter ID serves the number, flag, vector, text and formula alike; SetVariable later
    // reads the field that suits the variable's type. The results overwrite the configured fields.
    intValue = AssignInteger(parameters, setParameterID, intValue);
    boolValue = AssignBoolean(parameters, setParameterID, boolValue);
    floatValue = AssignFloat(parameters, setParameterID, floatValue);
    vector3Value = AssignVector3(parameters, setParameterID, vector3Value);
    // The converted text goes into a field of its own, so stringValue keeps its tokens for
    // translation. Local variables are not passed here; NewText makes a second pass with them when
    // the action runs.
    runtimeStringValue = AdvGame::ConvertTokens(AssignString(parameters, setParameterID, stringValue),
                                                Options::GetLanguage(), {}, parameters);
    formula = AssignString(parameters, setParameterID, formula);
    slotNumber = AssignInteger(parameters, slotNumberParameterID, slotNumber);

    const ActionVariable::Found found = ActionVariable::Resolve(
        location, variableID, parameters, parameterID, variables, variablesConstantID, localVariables, isAssetFile);
    runtimeVariable = found.variable;
    runtimeVariables = found.variables;
    // This has to follow the assignment of formula above, or the converted text would come from
    // the old one. IntegerOperand evaluates this text as it stands here.
    runtimeFormula = AdvGame::ConvertTokens(formula, Options::GetLanguage(), localVariables, parameters);
}

float ActionVarSet::Run()
{
    // When the lookup found no variable, the action ends quietly without changing or uploading
    // anything.
    if (runtimeVariable)
        SetVariable(*runtimeVariable, false);
    return 0;
}

void ActionVarSet::Skip()
{
    if (runtimeVariable)
        SetVariable(*runtimeVariable, true);
}

// Replaces the value for every method but IncreaseByValue. Suppose the backup is 5 and a run has
// already added 3, making the current value 8: a skip then computes 5 + 3 = 8 rather than 11.
// Random values do not come through here, as SetVariable draws them itself.
template <class T>
T ActionVarSet::Apply(T current, T backup, T operand, bool skipping) const
{
    if (setVarMethod != SetVarMethod::IncreaseByValue)
        return operand;
    return (skipping ? backup : current) + operand;
}

// Gives the number that the method works with: the amount to set or add, the bound of a random
// draw, or the result of a formula. It can also change setVarMethod, so callers must call it
// before they test that field.
int ActionVarSet::IntegerOperand(const GVar& variable)
{
    if (setVarMethodIntBool == SetVarMethodIntBool::SetAsAnimatorParameter)
    {
        // An animator's number replaces the variable's value, so a leftover increase or random
        // method is overridden, and the field stays that way afterwards.
        setVarMethod = SetVarMethod::SetValue;
        // A missing animator or an empty parameter name sets the variable to 0 instead of leaving
        // it as it was.
        return animator && !parameterName.empty() ? animator->GetInteger(parameterName) : 0;
    }
    if (variable.type == VariableType::PopUp)
    {
        const int labels = variable.GetNumPopUpValues();
        // The number of labels is the exclusive bound of the draw, so four labels give 0 to 3 and
        // intValue plays no part.
        if (setVarMethod == SetVarMethod::SetAsRandom)
            return labels;
        // With four labels, 7 becomes 3 and -2 becomes 0. The outer max also covers a pop-up
        // without labels, where the inner limit is -1 and the result is 0.
        if (setVarMethod != SetVarMethod::Formula)
            return std::max(0, std::min(intValue, labels - 1));
    }
    if (setVarMethod != SetVarMethod::Formula)
        return intValue;
    // Pop-ups reach this point too when their method is Formula, as the block above returns only
    // for the others.
    const std::optional<int> value = WholeNumber(AdvGame::CalculateFormula(runtimeFormula));
    if (!value)
    {
        LogWarning("The formula '" + runtimeFormula + "' does not give a whole number; the variable is set to 0.");
        return 0;
    }
    return *value;
}

// Follows the same steps as IntegerOperand, including the change of setVarMethod, but keeps
// fractions: a formula result of 3.5 stays 3.5 here and becomes 3 there.
float ActionVarSet::FloatOperand()
{
    if (setVarMethodIntBool == SetVarMethodIntBool::SetAsAnimatorParameter)
    {
        setVarMethod = SetVarMethod::SetValue;
        return animator && !parameterName.empty() ? animator->GetFloat(parameterName) : 0;
    }
    if (setVarMethod != SetVarMethod::Formula)
        return floatValue;
    // Tokens are converted at the moment of running, from formula itself and not from
    // runtimeFormula.
    const std::string text = AdvGame::ConvertTokens(formula, Options::GetLanguage(), localVariables, nullptr);
    const std::optional<double> value = AdvGame::CalculateFormula(text);
    // Infinity and NaN count as failures, so neither can get into the variable through a formula.
    if (!value || !std::isfinite(*value))
    {
        LogWarning("The formula '" + text + "' does not give a number; the variable is set to 0.");
        return 0;
    }
    return static_cast<float>(*value);
}

std::string ActionVarSet::NewText(const GVar& variable)
{
    switch (setVarMethodString)
    {
    case SetVarMethodString::EnteredHere:
        // This second pass has the local variables at hand, which the one in AssignValues did not.
        return AdvGame::ConvertTokens(runtimeStringValue, Options::GetLanguage(), localVariables, nullptr);
    case SetVarMethodString::CombinedWithOtherString:
        return variable.TextValue() +
               AdvGame::ConvertTokens(stringValue, Options::GetLanguage(), localVariables, nullptr);
    case SetVarMethodString::SetAsMenuElementText: return MenuElementText();
    }
    // Reached only if the field holds a number outside the enum; the variable's text then becomes
    // empty.
    return {};
}

std::string ActionVarSet::MenuElementText()
{
    const std::shared_ptr<MenuElement> element = PlayerMenus::GetElementWithName(menuName, elementName);
    if (!element)
    {
        LogWarning("Could not find MenuInput '" + elementName + "' in Menu '" + menuName + "'");
        // The empty result is still stored, so a wrong menu or element name clears the variable's
        // text.
        return {};
    }
    const int language = Options::GetLanguage();
    // An input box is read directly through its contents, without the recalculation and PreDisplay
    // that other elements go through.
    if (const auto* input = dynamic_cast<const MenuInput*>(element.get()))
    {
        std::string text = input->GetContents();
        const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
        // For a right-to-left language the order of the contents is reversed, so "abc" is stored
        // as "cba".
        if (languages && languages->LanguageReadsRightToLeft(language))
        {
            // By code point, so that no letter of more than one byte is torn apart.
            std::u32string letters = Text::Decode(text);
            std::reverse(letters.begin(), letters.end());
            text = Text::Encode(letters);
        }
        return text;
    }
    // The label is read last, after the menu has been recalculated and the element prepared for
    // this slot and language. A menu that cannot be found only skips the recalculation.
    if (const std::shared_ptr<Menu> menu = PlayerMenus::GetMenuWithName(menuName))
        menu->Recalculate();
    element->PreDisplay(slotNumber, language, false);
    return element->GetLabel(slotNumber, language);
}

// Run and Skip meet here. Each case stores a value of its own type, and the shared end of the
// method publishes it, so a new case must break out of the switch rather than return.
void ActionVarSet::SetVariable(GVar& variable, bool skipping)
{
    switch (variable.type)
    {
    case VariableType::Boolean:
        // Flags ignore setVarMethod altogether. A missing animator or an empty parameter name
        // gives false.
        if (setVarMethodIntBool == SetVarMethodIntBool::SetAsAnimatorParameter)
            variable.SetBooleanValue(animator && !parameterName.empty() && animator->GetBool(parameterName));
        else
            variable.SetBooleanValue(boolValue == BoolValue::True);
        break;
    case VariableType::Integer:
    case VariableType::PopUp:
    {
        // The operand has to be fetched before setVarMethod is tested, because fetching it may
        // reset the method to SetValue.
        const int operand = IntegerOperand(variable);
        const int value = setVarMethod == SetVarMethod::SetAsRandom
                              ? RandomBelow(operand)
                              : Apply(variable.IntegerValue(), variable.backupVal, operand, skipping);
        variable.SetIntegerValue(value);
        // Only a skip moves the backup, and it takes the value back from the variable so that the
        // two agree. Two skipped increases of 3 from a backup of 5 thus give 8 and then 11, while
        // Run leaves the backup for a later skip to start from.
        if (skipping)
            variable.backupVal = variable.IntegerValue();
        break;
    }
    case VariableType::Float:
    {
        const float operand = FloatOperand();
        // Ordering the bounds lets a negative operand work: -2.5 draws between -2.5 and 0, and 4
        // between 0 and 4.
        const float value = setVarMethod == SetVarMethod::SetAsRandom
                                ? Engine::Random::Range(std::min(0.f, operand), std::max(0.f, operand))
                                : Apply(variable.FloatValue(), variable.backupFloatVal, operand, skipping);
        variable.SetFloatValue(value);
        if (skipping)
            variable.backupFloatVal = variable.FloatValue();
        break;
    }
    case VariableType::String: variable.SetStringValue(NewText(variable), lineID); break;
    case VariableType::Vector3:
        variable.SetVector3Value(setVarMethodVector == SetVarMethodVector::IncreaseByValue
                                     ? variable.Vector3Value() + vector3Value
                                     : vector3Value);
        break;
    }

    // The upload comes after the switch so that it carries the new value, and the manager is told
    // last. Without a manager the variable is still set and uploaded.
    variable.Upload(location, runtimeVariables);
    if (const Ref<ActionListManager> manager = VaraZirizev::GetActionListManager())
        manager->VariableChanged();
}

std::string ActionVarSet::GetTranslatableString(int) const
{
    // There is a single text, so the index is ignored. The unconverted text is returned, and it
    // belongs with the lineID given below.
    return stringValue;
}

int ActionVarSet::GetTranslationID(int) const
{
    return lineID;
}

// Picks the value field from T at compile time. The final branch takes whatever is left, which is
// std::string for the types instantiated below. The methods keep their defaults, so the new action
// plainly sets the value.
template <class T>
std::shared_ptr<ActionVarSet> ActionVarSet::Make(VariableLocation location, int variableID, T newValue)
{
    auto action = std::make_shared<ActionVarSet>();
    action->location = location;
    action->variableID = variableID;
    if constexpr (std::is_same_v<T, int>)
        action->intValue = newValue;
    else if constexpr (std::is_same_v<T, float>)
        action->floatValue = newValue;
    else if constexpr (std::is_same_v<T, bool>)
        action->boolValue = newValue ? BoolValue::True : BoolValue::False;
    else if constexpr (std::is_same_v<T, Vector3>)
        action->vector3Value = newValue;
    else
        action->stringValue = std::move(newValue);
    return action;
}

// Each use defines the Global, Local and Component factories for one value type, all of them built
// on Make.
#define OVIX_VAR_SET_FACTORIES(T)                                                                                      \
    std::shared_ptr<ActionVarSet> ActionVarSet::CreateNew_Global(int globalVariableID, T newValue)                     \
    {                                                                                                                  \
        return Make(VariableLocation::Global, globalVariableID, std::move(newValue));                                  \
    }                                                                                                                  \
    std::shared_ptr<ActionVarSet> ActionVarSet::CreateNew_Local(int localVariableID, T newValue)                       \
    {                                                                                                                  \
        return Make(VariableLocation::Local, localVariableID, std::move(newValue));                                    \
    }                                                                                                                  \
    std::shared_ptr<ActionVarSet> ActionVarSet::CreateNew_Component(Ref<Variables> variables, int componentVariableID, \
                                                                    T newValue)                                        \
    {                                                                                                                  \
        auto action = Make(VariableLocation::Component, componentVariableID, std::move(newValue));                     \
        action->variables = variables;                                                                                 \
        return action;                                                                                                 \
    }
// A further type needs its three declarations in the class and a branch in Make besides a line
// here. Pass texts as std::string, since a bare literal converts to bool in preference.
OVIX_VAR_SET_FACTORIES(int)
OVIX_VAR_SET_FACTORIES(float)
OVIX_VAR_SET_FACTORIES(bool)
OVIX_VAR_SET_FACTORIES(Vector3)
OVIX_VAR_SET_FACTORIES(std::string)
#undef OVIX_VAR_SET_FACTORIES

void ActionVarSet::Describe(TypeBuilder<ActionVarSet>& type)
{
    // runtimeVariable is not registered; AssignValues has to find it again before Run or Skip can
    // have any effect.
    type.Base<Action>()
        .Field("setVarMethod", &ActionVarSet::setVarMethod)
        .Field("setVarMethodString", &ActionVarSet::setVarMethodString)
        .Field("setVarMethodIntBool", &ActionVarSet::setVarMethodIntBool)
        .Field("setVarMethodVector", &ActionVarSet::setVarMethodVector)
        .Field("parameterID", &ActionVarSet::parameterID)
        .Field("variableID", &ActionVarSet::variableID)
        .Field("variableNumber", &ActionVarSet::variableNumber)
        .Field("setParameterID", &ActionVarSet::setParameterID)
        .Field("slotNumber", &ActionVarSet::slotNumber)
        .Field("slotNumberParameterID", &ActionVarSet::slotNumberParameterID)
        .Field("intValue", &ActionVarSet::intValue)
        .Field("floatValue", &ActionVarSet::floatValue)
        .Field("boolValue", &ActionVarSet::boolValue)
        .Field("stringValue", &ActionVarSet::stringValue)
        .Field("vector3Value", &ActionVarSet::vector3Value)
        .Field("formula", &ActionVarSet::formula)
        .Field("runtimeFormula", &ActionVarSet::runtimeFormula)
        .Field("lineID", &ActionVarSet::lineID)
        .Field("location", &ActionVarSet::location)
        .Field("menuName", &ActionVarSet::menuName)
        .Field("elementName", &ActionVarSet::elementName)
        .Field("animator", &ActionVarSet::animator)
        .Field("parameterName", &ActionVarSet::parameterName)
        .Field("localVariables", &ActionVarSet::localVariables)
        .Field("variables", &ActionVarSet::variables)
        .Field("variablesConstantID", &ActionVarSet::variablesConstantID)
        .Field("runtimeVariables", &ActionVarSet::runtimeVariables)
        .Field("runtimeStringValue", &ActionVarSet::runtimeStringValue);
}
ENGINE_REGISTER(ActionVarSet);

} // namespace Ovix
