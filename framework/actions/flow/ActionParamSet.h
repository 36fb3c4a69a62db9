/*
 * Declares the action that writes one value into one parameter. Two independent choices steer it:
 * which parameter is the target (changeOwn, actionListSource and parameterID) and where the value
 * comes from (setParamMethod). The fields hold the settings for all combinations, so a given setup
 * uses just some of them. AssignValues receives the running list's parameters but Run receives
 * nothing, so whatever Run needs from them has to be kept in members between the two calls.
 */
#pragma once

#include "framework/actionlists/Action.h"

namespace Engine
{
class Animator;
}

namespace Ovix
{

// A scoped enum has int as its underlying type by default, so this declaration is enough to hold
// one as a member or pass it by value. The enumerator names are not available here; code that uses
// them needs the full definition.
enum class ActionListSource;

/// Sets a parameter of its own list, of a scene list or of an asset: to an entered value, a global variable's value,
/// a random number, another parameter's value or an animator parameter.
class ActionParamSet : public Action
{
public:
    enum class SetParamMethod
    {
        EnteredHere = 0,
        CopiedFromGlobalVariable = 1,
        Random = 2,
        CopiedFromParameter = 3,
        CopiedFromAnimator = 4,
    };

    // The empty braces give the enumerator numbered 0, which can be written without knowing its
    // name.
    ActionListSource actionListSource{};
    Ref<ActionList> actionList;
    int actionListConstantID = 0;
    Ref<ActionListAsset> actionListAsset;
    bool changeOwn = false;
    // Parameter IDs start at -1, while constant IDs start at 0. Keep the two defaults apart: 0 can
    // be a real parameter ID.
    int parameterID = -1;
    int parameterToCopyID = -1;
    int intValue = 0;
    int intValueMax = 0;
    float floatValue = 0;
    float floatValueMax = 0;
    std::string stringValue;
    Ref<GameObject> gameobjectValue;
    Ref<GameObject> runtimeGameobjectValue;
    int gameObjectConstantID = 0;
    Ref<Object> engineObjectValue;
    Vector3 vector3Value{};
    SetParamMethod setParamMethod = SetParamMethod::EnteredHere;
    int globalVariableID = 0;
    int ownParamID = -1;
    Ref<Variables> variables;
    Ref<Variables> runtimeVariables;
    Ref<Engine::Animator> animator;
    int animatorConstantID = 0;
    int animatorParameterID = -1;
    Ref<Engine::Animator> runtimeAnimator;
    std::string animatorParameterName;

    ActionParamSet();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    /// The parameter with that ID: of the running list (`own`), else of the asset, or of the scene list found by
    /// constant ID (its asset's run-time one when it syncs with an asset that uses parameters).
    static std::shared_ptr<ActionParameter> FindParameter(bool own, const ParameterList* parameters,
                                                          ActionListSource source, Ref<ActionList> list,
                                                          int listConstantID, Ref<ActionListAsset> asset, int id);

    // The overloads differ just by value type, so the argument picks the kind of value. An int and
    // a float overload both exist, which makes a double such as 2.5 ambiguous; write 2.5f.
    static std::shared_ptr<ActionParamSet> CreateNew_Own(int parameterID, int value);
    static std::shared_ptr<ActionParamSet> CreateNew_Own(int parameterID, float value);
    static std::shared_ptr<ActionParamSet> CreateNew_Own(int parameterID, std::string value);
    static std::shared_ptr<ActionParamSet> CreateNew_Own(int parameterID, Ref<GameObject> value);
    static std::shared_ptr<ActionParamSet> CreateNew_Own(int parameterID, Vector3 value);
    static std::shared_ptr<ActionParamSet> CreateNew_SceneList(Ref<ActionList> actionList, int parameterID, int value);
    static std::shared_ptr<ActionParamSet> CreateNew_SceneList(Ref<ActionList> actionList, int parameterID,
                                                               float value);
    static std::shared_ptr<ActionParamSet> CreateNew_SceneList(Ref<ActionList> actionList, int parameterID,
                                                               std::string value);
    static std::shared_ptr<ActionParamSet> CreateNew_SceneList(Ref<ActionList> actionList, int parameterID,
                                                               Ref<GameObject> value);
    static std::shared_ptr<ActionParamSet> CreateNew_SceneList(Ref<ActionList> actionList, int parameterID,
                                                               Vector3 value);
    static std::shared_ptr<ActionParamSet> CreateNew_Asset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                           int value);
    static std::shared_ptr<ActionParamSet> CreateNew_Asset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                           float value);
    static std::shared_ptr<ActionParamSet> CreateNew_Asset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                           std::string value);
    static std::shared_ptr<ActionParamSet> CreateNew_Asset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                           Ref<GameObject> value);
    static std::shared_ptr<ActionParamSet> CreateNew_Asset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                           Vector3 value);

    static void Describe(TypeBuilder<ActionParamSet>& type);

private:
    void AssignEnteredValue(const ParameterList* parameters);
    // These helpers take the target by reference, so the caller must have found a parameter before
    // calling them. CopiedFromParameter has no helper here; its source is held in
    // runtimeParameterToCopy.
    void SetEntered(ActionParameter& target);
    void SetFromGlobalVariable(ActionParameter& target);
    void SetAtRandom(ActionParameter& target);
    void SetFromAnimator(ActionParameter& target);
    /// The target lies in an asset, which keeps objects by constant ID.
    bool TargetIsInAsset() const;
    // Takes the ID and the value but no target, so the target has to be filled in separately. The
    // template is only declared here: its body must be visible wherever it is instantiated.
    template <class T>
    static std::shared_ptr<ActionParamSet> Make(int parameterID, T value);

    // Shared ownership keeps a found parameter alive for as long as this action holds it, even if
    // its list lets go of it.
    std::shared_ptr<ActionParameter> runtimeParameter;
    std::shared_ptr<ActionParameter> runtimeParameterToCopy;
};

} // namespace Ovix
