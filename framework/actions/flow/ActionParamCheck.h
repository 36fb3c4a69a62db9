#pragma once

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionComparison.h"

namespace Ovix
{

enum class ActionListSource;
enum class ParameterType;

/// Branches on a parameter of its own list, of a scene list or of an asset, compared with an entered value or with
/// another parameter.
class ActionParamCheck : public ActionCheck
{
public:
    /// How a GameObject parameter is compared: by its object, or by its constant ID.
    enum class GameObjectCompareType
    {
        GameObject = 0,
        ConstantID = 1,
    };

    ActionListSource actionListSource{};
    Ref<ActionListAsset> actionListAsset;
    Ref<ActionList> actionList;
    int actionListConstantID = 0;
    int parameterID = -1;
    int compareParameterID = -1;
    bool checkOwn = true;
    int intValue = 0;
    float floatValue = 0;
    IntCondition intCondition = IntCondition::EqualTo;
    std::string stringValue;
    int compareVariableID = 0;
    Ref<Variables> compareVariables;
    Vector3 vector3Value{};
    Ref<GameObject> compareObject;
    int compareObjectConstantID = 0;
    Ref<GameObject> runtimeCompareObject;
    Ref<Object> compareEngineObject;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    Ref<Variables> runtimeCompareVariables;
    GameObjectCompareType gameObjectCompareType = GameObjectCompareType::GameObject;

    ActionParamCheck();

    void AssignValues(const ParameterList* parameters) override;
    ActionEnd End(const ActionSteps& actions) override;
    bool CheckCondition() override;

    static std::shared_ptr<ActionParamCheck> CreateNew(int parameterID, int checkValue,
                                                       IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionParamCheck> CreateNew(int parameterID, float checkValue,
                                                       IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionParamCheck> CreateNew(int parameterID, bool checkValue);
    static std::shared_ptr<ActionParamCheck> CreateNew(int parameterID, std::string checkValue);
    static std::shared_ptr<ActionParamCheck> CreateNew(int parameterID, Ref<GameObject> checkValue);
    static std::shared_ptr<ActionParamCheck> CreateNew(int parameterID, Vector3 checkValue);
    static std::shared_ptr<ActionParamCheck> CreateNew_SceneList(Ref<ActionList> actionList, int parameterID,
                                                                 int checkValue);
    static std::shared_ptr<ActionParamCheck> CreateNew_Asset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                             int checkValue);

    static void Describe(TypeBuilder<ActionParamCheck>& type);

private:
    /// Whether the thing that compareVariableID names exists, for the parameter kinds that name one.
    bool ComparedExists(ParameterType type) const;
    bool CompareGameObject(const ActionParameter& parameter) const;

    std::shared_ptr<ActionParameter> runtimeParameter;
    std::shared_ptr<ActionParameter> runtimeCompareParameter;
    ParameterList ownParameters;
    /// The thing that compareVariableID names was found.
    bool comparedFound = false;
};

} // namespace Ovix
