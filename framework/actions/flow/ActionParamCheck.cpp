#include "framework/actions/flow/ActionParamCheck.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actions/flow/ActionParamSet.h"
#include "framework/core/AdvGame.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/VaraZirizev.h"
#include "framework/core/Variables.h"
#include "framework/gameplay/InventoryManager.h"
#include "framework/save/Options.h"

namespace Ovix
{

ActionParamCheck::ActionParamCheck()
    : ActionCheck(ActionCategory::ActionList, "Check parameter",
                  "Compares a parameter with a value, or with another parameter.")
{}

void ActionParamCheck::AssignValues(const ParameterList* parameters)
{
    ownParameters = parameters ? *parameters : ParameterList{};
    runtimeParameter = ActionParamSet::FindParameter(checkOwn, parameters, actionListSource, actionList,
                                                     actionListConstantID, actionListAsset, parameterID);
    runtimeCompareParameter = ActionParamSet::FindParameter(checkOwn, parameters, actionListSource, actionList,
                                                            actionListConstantID, actionListAsset, compareParameterID);
    if (runtimeCompareParameter == runtimeParameter)
        runtimeCompareParameter = nullptr;
    runtimeCompareObject = AssignFile(compareObjectConstantID, compareObject);
}

bool ActionParamCheck::ComparedExists(ParameterType type) const
{
    switch (type)
    {
    case ParameterType::InventoryItem:
    {
        const Ref<InventoryManager> inventory = VaraZirizev::GetInventoryManager();
        return inventory && inventory->GetItem(compareVariableID);
    }
    case ParameterType::GlobalVariable: return GlobalVariables::GetVariable(compareVariableID) != nullptr;
    case ParameterType::LocalVariable: return !isAssetFile && LocalVariables::GetVariable(compareVariableID) != nullptr;
    case ParameterType::ComponentVariable:
    {
        const Ref<Variables> component = AssignFile<Variables>(compareObjectConstantID, compareVariables);
        return component && component->GetVariable(compareVariableID);
    }
    case ParameterType::Document:
    {
        const Ref<InventoryManager> inventory = VaraZirizev::GetInventoryManager();
        return inventory && inventory->GetDocument(compareVariableID);
    }
    default: return false;
    }
}

ActionEnd ActionParamCheck::End(const ActionSteps& actions)
{
    if (!runtimeParameter)
        return GenerateStopActionEnd();
    switch (runtimeParameter->parameterType)
    {
    case ParameterType::InventoryItem:
    case ParameterType::GlobalVariable:
    case ParameterType::LocalVariable:
    case ParameterType::Document:
    case ParameterType::ComponentVariable:
        if (compareVariableID == -1)
            return GenerateStopActionEnd();
        comparedFound = ComparedExists(runtimeParameter->parameterType);
        break;
    default: break;
    }
    return ActionCheck::End(actions);
}

bool ActionParamCheck::CompareGameObject(const ActionParameter& parameter) const
{
    const ActionParameter* other =
        runtimeCompareParameter && runtimeCompareParameter->parameterType == parameter.parameterType
            ? runtimeCompareParameter.get()
            : nullptr;
    if (gameObjectCompareType == GameObjectCompareType::ConstantID)
    {
        const bool integerCompare =
            runtimeCompareParameter && runtimeCompareParameter->parameterType == ParameterType::Integer;
        return parameter.intValue == (integerCompare ? runtimeCompareParameter->intValue : intValue);
    }
    const Ref<GameObject> object = other ? other->gameObject : runtimeCompareObject;
    const int constantID = other ? other->intValue : compareObjectConstantID;
    if (parameter.gameObject && parameter.gameObject == object)
        return true;
    if (constantID != 0 && constantID == parameter.intValue)
        return true;
    return !parameter.gameObject && !object;
}

bool ActionParamCheck::CheckCondition()
{
    if (!runtimeParameter)
    {
        LogWarning("Cannot check state of variable since it cannot be found!");
        return false;
    }
    const ActionParameter& parameter = *runtimeParameter;
    const ActionParameter* other =
        runtimeCompareParameter && runtimeCompareParameter->parameterType == parameter.parameterType
            ? runtimeCompareParameter.get()
            : nullptr;

    switch (parameter.parameterType)
    {
    case ParameterType::GameObject: return CompareGameObject(parameter);
    case ParameterType::InventoryItem:
    case ParameterType::Document:
    case ParameterType::GlobalVariable:
    case ParameterType::LocalVariable:
        if (other)
            return parameter.intValue == other->intValue;
        return comparedFound && parameter.intValue == compareVariableID;
    case ParameterType::ComponentVariable: return comparedFound && parameter.intValue == compareVariableID;
    case ParameterType::String:
    {
        const std::string compared =
            other ? other->stringValue
                  : AdvGame::ConvertTokens(stringValue, Options::GetLanguage(), {}, &ownParameters);
        return ActionComparison::Compare(parameter.stringValue == compared, boolCondition);
    }
    case ParameterType::Float:
        return ActionComparison::Compare(parameter.floatValue, intCondition, other ? other->floatValue : floatValue);
    case ParameterType::Integer:
        return ActionComparison::Compare(parameter.intValue, intCondition, other ? other->intValue : intValue);
    case ParameterType::Boolean:
        return ActionComparison::Compare(parameter.intValue == (other ? other->intValue : static_cast<int>(boolValue)),
                                         boolCondition);
    case ParameterType::EngineObject:
    {
        const Ref<Object> compared = other ? other->objectValue : compareEngineObject;
        return parameter.objectValue == compared || (!parameter.objectValue && !compared);
    }
    case ParameterType::Vector3:
        if (vectorCondition == VectorCondition::EqualTo)
            return Math::Approximately(parameter.vector3Value, vector3Value);
        {
            const bool floatCompare =
                runtimeCompareParameter && runtimeCompareParameter->parameterType == ParameterType::Float;
            return Math::Magnitude(parameter.vector3Value) >
                   (floatCompare ? runtimeCompareParameter->floatValue : floatValue);
        }
    }
    return false;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(int parameterID, int checkValue, IntCondition condition)
{
    auto action = std::make_shared<ActionParamCheck>();
    action->parameterID = parameterID;
    action->intValue = checkValue;
    action->intCondition = condition;
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(int parameterID, float checkValue, IntCondition condition)
{
    auto action = CreateNew(parameterID, 0, condition);
    action->floatValue = checkValue;
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(int parameterID, bool checkValue)
{
    auto action = CreateNew(parameterID, 0);
    action->boolValue = checkValue ? BoolValue::True : BoolValue::False;
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(int parameterID, std::string checkValue)
{
    auto action = CreateNew(parameterID, 0);
    action->stringValue = std::move(checkValue);
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(int parameterID, Ref<GameObject> checkValue)
{
    auto action = CreateNew(parameterID, 0);
    action->compareObject = checkValue;
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(int parameterID, Vector3 checkValue)
{
    auto action = CreateNew(parameterID, 0);
    action->vector3Value = checkValue;
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew_SceneList(Ref<ActionList> actionList, int parameterID,
                                                                        int checkValue)
{
    auto action = CreateNew(parameterID, checkValue);
    action->checkOwn = false;
    action->actionListSource = ActionListSource::InScene;
    action->actionList = actionList;
    return action;
}

std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew_Asset(Ref<ActionListAsset> actionListAsset,
                                                                    int parameterID, int checkValue)
{
    auto action = CreateNew(parameterID, checkValue);
    action->checkOwn = false;
    action->actionListSource = ActionListSource::AssetFile;
    action->actionListAsset = actionListAsset;
    return action;
}

void ActionParamCheck::Describe(TypeBuilder<ActionParamCheck>& type)
{
    type.Base<ActionCheck>()
        .Field("actionListSource", &ActionParamCheck::actionListSource)
        .Field("actionListAsset", &ActionParamCheck::actionListAsset)
        .Field("actionList", &ActionParamCheck::actionList)
        .Field("actionListConstantID", &ActionParamCheck::actionListConstantID)
        .Field("parameterID", &ActionParamCheck::parameterID)
        .Field("compareParameterID", &ActionParamCheck::compareParameterID)
        .Field("checkOwn", &ActionParamCheck::checkOwn)
        .Field("intValue", &ActionParamCheck::intValue)
        .Field("floatValue", &ActionParamCheck::floatValue)
        .Field("intCondition", &ActionParamCheck::intCondition)
        .Field("stringValue", &ActionParamCheck::stringValue)
        .Field("compareVariableID", &ActionParamCheck::compareVariableID)
        .Field("compareVariables", &ActionParamCheck::compareVariables)
        .Field("vector3Value", &ActionParamCheck::vector3Value)
        .Field("compareObject", &ActionParamCheck::compareObject)
        .Field("compareObjectConstantID", &ActionParamCheck::compareObjectConstantID)
        .Field("runtimeCompareObject", &ActionParamCheck::runtimeCompareObject)
        .Field("compareEngineObject", &ActionParamCheck::compareEngineObject)
        .Field("boolValue", &ActionParamCheck::boolValue)
        .Field("boolCondition", &ActionParamCheck::boolCondition)
        .Field("vectorCondition", &ActionParamCheck::vectorCondition)
        .Field("runtimeCompareVariables", &ActionParamCheck::runtimeCompareVariables)
        .Field("gameObjectCompareType", &ActionParamCheck::gameObjectCompareType);
}
ENGINE_REGISTER(ActionParamCheck);

} // namespace Ovix
