#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ITranslatable.h"

namespace Engine
{
class Animator;
}

namespace Ovix
{

class LocalVariables;
enum class VariableLocation;

/// Sets a variable: to an entered value, by an increase, at random, by a formula, from an animator parameter, from a
/// menu element's text, or by appending to its text. A skip sets it from its backup, so that an increase that already
/// ran is not applied twice.
class ActionVarSet : public Action, public ITranslatable
{
public:
    /// How a number or pop-up is set.
    enum class SetVarMethod
    {
        SetValue = 0,
        IncreaseByValue = 1,
        SetAsRandom = 2,
        Formula = 3,
    };
    /// Where a text comes from.
    enum class SetVarMethodString
    {
        EnteredHere = 0,
        SetAsMenuElementText = 1,
        CombinedWithOtherString = 2,
    };
    /// Where a flag or number comes from.
    enum class SetVarMethodIntBool
    {
        EnteredHere = 0,
        SetAsAnimatorParameter = 1,
    };
    enum class SetVarMethodVector
    {
        SetValue = 0,
        IncreaseByValue = 1,
    };

    SetVarMethod setVarMethod = SetVarMethod::SetValue;
    SetVarMethodString setVarMethodString = SetVarMethodString::EnteredHere;
    SetVarMethodIntBool setVarMethodIntBool = SetVarMethodIntBool::EnteredHere;
    SetVarMethodVector setVarMethodVector = SetVarMethodVector::SetValue;
    int parameterID = -1;
    int variableID = 0;
    int variableNumber = 0;
    int setParameterID = -1;
    int slotNumber = 0;
    int slotNumberParameterID = -1;
    int intValue = 0;
    float floatValue = 0;
    BoolValue boolValue = BoolValue::False;
    std::string stringValue;
    Vector3 vector3Value{};
    std::string formula;
    std::string runtimeFormula;
    int lineID = -1;
    VariableLocation location{};
    std::string menuName;
    std::string elementName;
    Ref<Engine::Animator> animator;
    std::string parameterName;
    Ref<LocalVariables> localVariables;
    Ref<Variables> variables;
    int variablesConstantID = 0;
    std::shared_ptr<GVar> runtimeVariable;
    Ref<Variables> runtimeVariables;
    std::string runtimeStringValue;

    ActionVarSet();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    static std::shared_ptr<ActionVarSet> CreateNew_Global(int globalVariableID, int newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Global(int globalVariableID, float newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Global(int globalVariableID, bool newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Global(int globalVariableID, Vector3 newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Global(int globalVariableID, std::string newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Local(int localVariableID, int newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Local(int localVariableID, float newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Local(int localVariableID, bool newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Local(int localVariableID, Vector3 newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Local(int localVariableID, std::string newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                             int newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                             float newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                             bool newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                             Vector3 newValue);
    static std::shared_ptr<ActionVarSet> CreateNew_Component(Ref<Variables> variables, int componentVariableID,
                                                             std::string newValue);

    static void Describe(TypeBuilder<ActionVarSet>& type);

private:
    void SetVariable(GVar& variable, bool skipping);
    int IntegerOperand(const GVar& variable);
    float FloatOperand();
    std::string NewText(const GVar& variable);
    /// An input box's contents, else the element's label for slotNumber.
    std::string MenuElementText();
    /// The operand applied to the current value by the method; the backup stands in for the value in a skip.
    template <class T>
    T Apply(T current, T backup, T operand, bool skipping) const;
    template <class T>
    static std::shared_ptr<ActionVarSet> Make(VariableLocation location, int variableID, T newValue);

    /// The parameters of the last assignment, whose tokens the formula and text take.
    ParameterList ownParameters;
};

} // namespace Ovix
