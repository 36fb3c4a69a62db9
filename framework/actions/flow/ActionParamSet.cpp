#include "framework/actions/flow/ActionParamSet.h"

#include "framework/actionlists/ActionList.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/core/ConstantID.h"
#include "framework/core/GVar.h"
#include "framework/core/GlobalVariables.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/Variables.h"
#include "framework/save/Options.h"

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"

#include <limits>

namespace Ovix
{

ActionParamSet::ActionParamSet()
    : Action(ActionCategory::ActionList, "Set parameter",
             "Sets a parameter of this ActionList, of another one or of an asset.")
{}

std::shared_ptr<ActionParameter> ActionParamSet::FindParameter(bool own, const ParameterList* parameters,
                                                               ActionListSource source, Ref<ActionList> list,
                                                               int listConstantID, Ref<ActionListAsset> asset, int id)
{
    if (own)
        return GetParameterWithID(parameters, id);
    if (source == ActionListSource::AssetFile)
        return asset ? asset->GetParameter(id) : nullptr;
    const Ref<ActionList> found = AssignFile<ActionList>(listConstantID, list);
    if (!found)
        return nullptr;
    if (found->source == ActionListSource::AssetFile && found->syncParamValues && found->assetFile &&
        found->assetFile->useParameters)
        return found->assetFile->GetParameter(id);
    return found->GetParameter(id);
}

bool ActionParamSet::TargetIsInAsset() const
{
    return changeOwn ? isAssetFile : actionListSource == ActionListSource::AssetFile;
}

void ActionParamSet::AssignValues(const ParameterList* parameters)
{
    runtimeParameter = FindParameter(changeOwn, parameters, actionListSource, actionList, actionListConstantID,
                                     actionListAsset, parameterID);
    runtimeParameterToCopy = setParamMethod == SetParamMethod::CopiedFromParameter
                                 ? FindParameter(changeOwn, parameters, actionListSource, actionList,
                                                 actionListConstantID, actionListAsset, parameterToCopyID)
                                 : nullptr;
    runtimeAnimator = AssignFile<Engine::Animator>(parameters, animatorParameterID, animatorConstantID, animator);
    if (runtimeParameter)
        AssignEnteredValue(parameters);
}

void ActionParamSet::AssignEnteredValue(const ParameterList* parameters)
{
    switch (runtimeParameter->parameterType)
    {
    case ParameterType::GameObject:
        runtimeGameobjectValue = AssignFile(parameters, ownParamID, gameObjectConstantID, gameobjectValue);
        if (const auto bound = GetParameterWithID(parameters, ownParamID);
            bound && bound->parameterType == ParameterType::GameObject)
            gameObjectConstantID = bound->intValue;
        if (TargetIsInAsset() && gameObjectConstantID == 0 && runtimeGameobjectValue)
        {
            if (const Ref<ConstantID> id = runtimeGameobjectValue->GetComponent<ConstantID>())
                gameObjectConstantID = id->GetConstantID();
            else
                OvixDebug::LogWarning("The GameObject '" + runtimeGameobjectValue->Name() +
                                          "' must have a Constant ID component in order to be passed as a parameter "
                                          "to an asset file.",
                                      runtimeGameobjectValue);
        }
        break;
    case ParameterType::InventoryItem: intValue = AssignInvItemID(parameters, ownParamID, intValue); break;
    case ParameterType::Document: intValue = AssignDocumentID(parameters, ownParamID, intValue); break;
    case ParameterType::GlobalVariable:
    case ParameterType::LocalVariable: intValue = AssignVariableID(parameters, ownParamID, intValue); break;
    case ParameterType::Integer: intValue = AssignInteger(parameters, ownParamID, intValue); break;
    case ParameterType::Boolean:
        intValue =
            static_cast<int>(AssignBoolean(parameters, ownParamID, intValue == 1 ? BoolValue::True : BoolValue::False));
        break;
    case ParameterType::String: stringValue = AssignString(parameters, ownParamID, stringValue); break;
    case ParameterType::Float: floatValue = AssignFloat(parameters, ownParamID, floatValue); break;
    case ParameterType::EngineObject:
        engineObjectValue = AssignObject<Object>(parameters, ownParamID, engineObjectValue);
        break;
    case ParameterType::Vector3: vector3Value = AssignVector3(parameters, ownParamID, vector3Value); break;
    case ParameterType::ComponentVariable:
        runtimeVariables = AssignVariablesComponent(parameters, ownParamID, variables);
        if (const auto bound = GetParameterWithID(parameters, ownParamID);
            bound && bound->parameterType == ParameterType::ComponentVariable)
            intValue = bound->intValue;
        break;
    }
}

float ActionParamSet::Run()
{
    if (!runtimeParameter)
    {
        LogWarning("Cannot set parameter value since it cannot be found!");
        return 0;
    }
    ActionParameter& target = *runtimeParameter;
    switch (setParamMethod)
    {
    case SetParamMethod::EnteredHere: SetEntered(target); break;
    case SetParamMethod::CopiedFromGlobalVariable: SetFromGlobalVariable(target); break;
    case SetParamMethod::Random: SetAtRandom(target); break;
    case SetParamMethod::CopiedFromParameter:
        if (runtimeParameterToCopy)
            target.CopyValues(*runtimeParameterToCopy);
        else
            LogWarning("Cannot copy parameter value since it cannot be found!");
        break;
    case SetParamMethod::CopiedFromAnimator: SetFromAnimator(target); break;
    }
    return 0;
}

void ActionParamSet::SetEntered(ActionParameter& target)
{
    switch (target.parameterType)
    {
    case ParameterType::GameObject:
        target.gameObject = runtimeGameobjectValue;
        target.intValue = gameObjectConstantID;
        break;
    case ParameterType::String: target.stringValue = stringValue; break;
    case ParameterType::Float: target.floatValue = floatValue; break;
    case ParameterType::EngineObject: target.objectValue = engineObjectValue; break;
    case ParameterType::Vector3: target.vector3Value = vector3Value; break;
    case ParameterType::ComponentVariable: target.SetValue(runtimeVariables, intValue); break;
    default: target.intValue = intValue; break;
    }
}

void ActionParamSet::SetFromGlobalVariable(ActionParameter& target)
{
    const std::shared_ptr<GVar> variable = GlobalVariables::GetVariable(globalVariableID, true);
    if (!variable)
        return;
    switch (target.parameterType)
    {
    case ParameterType::String: target.SetValue(std::string_view(variable->GetValue(Options::GetLanguage()))); break;
    case ParameterType::Float: target.SetValue(variable->FloatValue()); break;
    case ParameterType::Integer:
    case ParameterType::Boolean: target.SetValue(variable->IntegerValue()); break;
    case ParameterType::Vector3: target.SetValue(variable->Vector3Value()); break;
    default: break;
    }
}

void ActionParamSet::SetAtRandom(ActionParameter& target)
{
    switch (target.parameterType)
    {
    case ParameterType::Float:
        target.SetValue(
            Engine::Random::Range(std::min(floatValue, floatValueMax), std::max(floatValue, floatValueMax)));
        break;
    case ParameterType::Integer:
    {
        // Both ends may be drawn; the range is drawn in 64 bits, so that it may reach the largest int.
        const long long low = std::min(intValue, intValueMax);
        const long long span = static_cast<long long>(std::max(intValue, intValueMax)) - low + 1;
        const long long step = static_cast<long long>(Engine::Random::Value() * static_cast<double>(span));
        target.SetValue(static_cast<int>(low + std::min(step, span - 1)));
        break;
    }
    case ParameterType::Boolean: target.SetValue(Engine::Random::Range(0, 2)); break;
    default:
        LogWarning("Parameters of type '" + std::string(Engine::EnumName(target.parameterType)) +
                   "' cannot be set randomly.");
        break;
    }
}

void ActionParamSet::SetFromAnimator(ActionParameter& target)
{
    if (!runtimeAnimator)
    {
        LogWarning("Cannot set the value of parameter " + target.label + ", because no Animator was found.");
        return;
    }
    if (animatorParameterName.empty())
    {
        LogWarning("Cannot set a parameter value from Animator because no Animator parameter was named.");
        return;
    }
    switch (target.parameterType)
    {
    case ParameterType::Float: target.SetValue(runtimeAnimator->GetFloat(animatorParameterName)); break;
    case ParameterType::Integer: target.SetValue(runtimeAnimator->GetInteger(animatorParameterName)); break;
    case ParameterType::Boolean: target.SetValue(runtimeAnimator->GetBool(animatorParameterName) ? 1 : 0); break;
    default:
        LogWarning("Parameters of type '" + std::string(Engine::EnumName(target.parameterType)) +
                   "' cannot be set from an Animator.");
        break;
    }
}

template <class T>
std::shared_ptr<ActionParamSet> ActionParamSet::Make(int parameterID, T value)
{
    auto action = std::make_shared<ActionParamSet>();
    action->parameterID = parameterID;
    if constexpr (std::is_same_v<T, int>)
        action->intValue = value;
    else if constexpr (std::is_same_v<T, float>)
        action->floatValue = value;
    else if constexpr (std::is_same_v<T, Ref<GameObject>>)
        action->gameobjectValue = value;
    else if constexpr (std::is_same_v<T, Vector3>)
        action->vector3Value = value;
    else
        action->stringValue = std::move(value);
    return action;
}

#define OVIX_PARAM_SET_FACTORIES(T)                                                                                  \
    std::shared_ptr<ActionParamSet> ActionParamSet::CreateNew_Own(int parameterID, T value)                          \
    {                                                                                                                \
        auto action = Make(parameterID, std::move(value));                                                           \
        action->changeOwn = true;                                                                                    \
        return action;                                                                                               \
    }                                                                                                                \
    std::shared_ptr<ActionParamSet> ActionParamSet::CreateNew_SceneList(Ref<ActionList> actionList, int parameterID, \
                                                                        T value)                                     \
    {                                                                                                                \
        auto action = Make(parameterID, std::move(value));                                                           \
        action->actionListSource = ActionListSource::InScene;                                                        \
        action->actionList = actionList;                                                                             \
        return action;                                                                                               \
    }                                                                                                                \
    std::shared_ptr<ActionParamSet> ActionParamSet::CreateNew_Asset(Ref<ActionListAsset> actionListAsset,            \
                                                                    int parameterID, T value)                        \
    {                                                                                                                \
        auto action = Make(parameterID, std::move(value));                                                           \
        action->actionListSource = ActionListSource::AssetFile;                                                      \
        action->actionListAsset = actionListAsset;                                                                   \
        return action;                                                                                               \
    }
OVIX_PARAM_SET_FACTORIES(int)
OVIX_PARAM_SET_FACTORIES(float)
OVIX_PARAM_SET_FACTORIES(std::string)
OVIX_PARAM_SET_FACTORIES(Ref<GameObject>)
OVIX_PARAM_SET_FACTORIES(Vector3)
#undef OVIX_PARAM_SET_FACTORIES

void ActionParamSet::Describe(TypeBuilder<ActionParamSet>& type)
{
    type.Base<Action>()
        .Field("actionListSource", &ActionParamSet::actionListSource)
        .Field("actionList", &ActionParamSet::actionList)
        .Field("actionListConstantID", &ActionParamSet::actionListConstantID)
        .Field("actionListAsset", &ActionParamSet::actionListAsset)
        .Field("changeOwn", &ActionParamSet::changeOwn)
        .Field("parameterID", &ActionParamSet::parameterID)
        .Field("parameterToCopyID", &ActionParamSet::parameterToCopyID)
        .Field("intValue", &ActionParamSet::intValue)
        .Field("intValueMax", &ActionParamSet::intValueMax)
        .Field("floatValue", &ActionParamSet::floatValue)
        .Field("floatValueMax", &ActionParamSet::floatValueMax)
        .Field("stringValue", &ActionParamSet::stringValue)
        .Field("gameobjectValue", &ActionParamSet::gameobjectValue)
        .Field("runtimeGameobjectValue", &ActionParamSet::runtimeGameobjectValue)
        .Field("gameObjectConstantID", &ActionParamSet::gameObjectConstantID)
        .Field("engineObjectValue", &ActionParamSet::engineObjectValue)
        .Field("vector3Value", &ActionParamSet::vector3Value)
        .Field("setParamMethod", &ActionParamSet::setParamMethod)
        .Field("globalVariableID", &ActionParamSet::globalVariableID)
        .Field("ownParamID", &ActionParamSet::ownParamID)
        .Field("variables", &ActionParamSet::variables)
        .Field("runtimeVariables", &ActionParamSet::runtimeVariables)
        .Field("animator", &ActionParamSet::animator)
        .Field("animatorConstantID", &ActionParamSet::animatorConstantID)
        .Field("animatorParameterID", &ActionParamSet::animatorParameterID)
        .Field("runtimeAnimator", &ActionParamSet::runtimeAnimator)
        .Field("animatorParameterName", &ActionParamSet::animatorParameterName);
}
ENGINE_REGISTER(ActionParamSet);

} // namespace Ovix
