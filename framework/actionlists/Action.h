#pragma once

#include "framework/actionlists/ActionEnd.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

class ActionList;
class ActionListAsset;
class ActionParameter;
class Char;
class GVar;
class Player;
class Variables;

/// A flag that a parameter can set.
enum class BoolValue
{
    False = 0,
    True = 1,
};

/// A list's steps. Entries may be empty.
using ActionSteps = std::vector<std::shared_ptr<Action>>;
/// A list's parameters, shared with whoever runs it.
using ParameterList = std::vector<std::shared_ptr<ActionParameter>>;

/// One step of a script. A concrete action is one small class: its fields with their parameter-ID twins, a
/// constructor that names its category, title and description, the overrides it needs, and a Describe:
///
///     class ActionPause : public Action
///     {
///     public:
///         int parameterID = -1;
///         float timeToPause = 0;
///
///         ActionPause() : Action(ActionCategory::Engine, "Wait", "Waits a set time before continuing.") {}
///         void AssignValues(const ParameterList* parameters) override;
///         float Run() override;
///         static void Describe(Engine::TypeBuilder<ActionPause>& type);
///     };
///     ENGINE_REGISTER(ActionPause);  // in its .cpp: known by name to content, saves and CreateNew
///
/// Targets of jumps (skipActionActual, the branch targets) are siblings in the same list: they are held by Ref, never
/// owned, and a copy of a list's actions points them at the copies.
class Action : public Object
{
public:
    /// What Run returns to be called again in the next frame.
    static constexpr float defaultPauseTime = -1;

    int id = 0;
    ActionCategory category = ActionCategory::Custom;
    std::string title;
    std::string description;
    bool isDisplayed = true;
    bool showComment = false;
    std::string comment;
    int numSockets = 1;
    bool willWait = false;
    bool isRunning = false;
    ActionEnd lastResult = ActionEnd::FromSkipIndex(ActionEnd::noStoredResult);
    ResultAction endAction = ResultAction::Continue;
    int skipAction = -1;
    Ref<Action> skipActionActual;
    Ref<Cutscene> linkedCutscene;
    Ref<ActionListAsset> linkedAsset;
    bool isEnabled = true;
    bool isAssetFile = false;
    bool isMarked = false;
    bool isBreakPoint = false;

    Action() = default;
    Action(ActionCategory category, std::string title, std::string description);

    /// Performs the step. 0 when it is finished; otherwise, with isRunning set, seconds of game time to wait (or
    /// defaultPauseTime for one frame) before it is called again.
    virtual float Run();
    /// Reaches the step's end state at once. By default runs it once.
    virtual void Skip();
    /// Where the list goes next.
    virtual ActionEnd End(const ActionSteps& actions);
    virtual void AssignParentList(ActionList* actionList);
    /// Replaces fields bound to parameters by their values; `parameters` may be null.
    virtual void AssignValues(const ParameterList* parameters);
    virtual void AssignValues();
    virtual void Reset(ActionList* actionList);
    virtual void SetLastResult(const ActionEnd& actionEnd);
    /// Forgets what a run kept for a later skip of the same step; called when the list's skip results are reset.
    virtual void ResetSkip() {}

    void SetOutput(const ActionEnd& actionEnd);
    /// "<category>: <title>".
    std::string TypeLabel() const;
    /// Logs the comment, tokens expanded, with where the action stands; nothing without a list or a comment.
    void PrintComment(const ActionList* actionList, Ref<ActionListAsset> actionListAsset = {}) const;

    static ActionEnd GenerateActionEnd(ResultAction resultAction, Ref<ActionListAsset> linkedAsset,
                                       Ref<Cutscene> linkedCutscene, int skipAction, Ref<Action> skipActionActual,
                                       const ActionSteps& actions);
    static ActionEnd GenerateStopActionEnd();
    /// Whether this action is one of the asset's, or run by one of its copies (whose actions may be clones), so that
    /// running or pausing that asset from here would reach this action itself.
    bool BelongsTo(Ref<ActionListAsset> asset, const ActionList* runningList) const;
    /// The position of `action` in `actions`, or -1.
    static int IndexOf(const ActionSteps& actions, const Action* action);

    // The framework logger, with this action as the context unless another is given.
    void Log(std::string_view message, Ref<Object> context = {}) const;
    void LogWarning(std::string_view message, Ref<Object> context = {}) const;
    void LogError(std::string_view message, Ref<Object> context = {}) const;

    // Parameter assignment: each gives the field's effective value, that of the parameter with `parameterID` when
    // there is one of the right type (-1 is unbound; `parameters` may be null).
    static std::shared_ptr<ActionParameter> GetParameterWithID(const ParameterList* parameters, int id);
    static int AssignInteger(const ParameterList* parameters, int parameterID, int field);
    static float AssignFloat(const ParameterList* parameters, int parameterID, float field);
    static std::string AssignString(const ParameterList* parameters, int parameterID, const std::string& field);
    static BoolValue AssignBoolean(const ParameterList* parameters, int parameterID, BoolValue field);
    static Vector3 AssignVector3(const ParameterList* parameters, int parameterID, Vector3 field);
    static int AssignVariableID(const ParameterList* parameters, int parameterID, int field);
    /// A bound parameter of another type gives none, not the field.
    static std::shared_ptr<GVar> AssignVariable(const ParameterList* parameters, int parameterID,
                                                std::shared_ptr<GVar> field);
    static Ref<Variables> AssignVariablesComponent(const ParameterList* parameters, int parameterID,
                                                   Ref<Variables> field);
    static int AssignInvItemID(const ParameterList* parameters, int parameterID, int field);
    static int AssignDocumentID(const ParameterList* parameters, int parameterID, int field);
    /// An asset or other engine object; another type than T gives none and a warning.
    template <class T>
    static Ref<T> AssignObject(const ParameterList* parameters, int parameterID, Ref<T> field)
    {
        const ObjectValue value = ParameterObject(parameters, parameterID);
        if (!value.bound)
            return field;
        if (!value.object)
            return {};
        Ref<T> typed = value.object.template As<T>();
        if (!typed)
            WarnCannotConvert(value.object, Engine::TypeOf<T>().name);
        return typed;
    }

    // Scene objects: from a GameObject or component-variable parameter, else by constant ID (when not 0), else the
    // field.
    static Ref<GameObject> AssignFile(const ParameterList* parameters, int parameterID, int constantID,
                                      Ref<GameObject> field);
    static Ref<Transform> AssignFile(const ParameterList* parameters, int parameterID, int constantID,
                                     Ref<Transform> field);
    /// A component of type T; with `log`, a warning when the parameter's object has none.
    template <class T>
    static Ref<T> AssignFile(const ParameterList* parameters, int parameterID, int constantID, Ref<T> field,
                             bool log = true)
    {
        const SceneObjects found = FindSceneObjects(parameters, parameterID, constantID);
        if (found.source == SceneObjects::Source::Field)
            return field;
        Ref<T> component = found.byConstantID ? found.byConstantID->template GetComponent<T>() : Ref<T>{};
        if (!component && found.parameterObject)
            component = found.parameterObject->template GetComponent<T>();
        if (!component && log && found.source == SceneObjects::Source::GameObjectParameter && found.parameterObject)
            WarnMissingComponent(found.parameterObject, Engine::TypeOf<T>().name);
        return component;
    }
    /// A component of type T that the object named by a parameter or constant ID carries, else the field; a parameter
    /// may name any object, so one without the component gives none and no warning.
    template <class T>
    static Ref<T> AssignCarried(const ParameterList* parameters, int parameterID, int constantID, Ref<T> field)
    {
        return AssignFile<T>(parameters, parameterID, constantID, field, false);
    }
    /// The player (`AssignPlayer`) when `isPlayer`, else the character named by a parameter, constant ID or field.
    static Ref<Char> AssignCharacter(const ParameterList* parameters, bool isPlayer, int playerID,
                                     int playerParameterID, int parameterID, int constantID, Ref<Char> field);
    /// By constant ID alone: the object when `constantID` is not 0 and found, else the field.
    static Ref<GameObject> AssignFile(int constantID, Ref<GameObject> field);
    static Ref<Transform> AssignFile(int constantID, Ref<Transform> field);
    template <class T>
    static Ref<T> AssignFile(int constantID, Ref<T> field)
    {
        const Ref<GameObject> object = AssignFile(constantID, Ref<GameObject>{});
        return object ? object->GetComponent<T>() : field;
    }
    /// An Integer parameter replaces the ID. With player switching allowed, the player of that roster ID; else the
    /// active player.
    static Ref<Player> AssignPlayer(int playerID, const ParameterList* parameters, int playerParameterID);

    static void Describe(Engine::TypeBuilder<Action>& type);

private:
    struct ObjectValue
    {
        /// A parameter with the ID was found, so the field does not apply.
        bool bound = false;
        Ref<Object> object;
    };
    /// What a scene-object field resolves to, before the member picks the object, transform or component.
    struct SceneObjects
    {
        enum class Source
        {
            Field,
            ConstantID,
            GameObjectParameter,
            ComponentVariableParameter,
        };
        Source source = Source::Field;
        Ref<GameObject> byConstantID;
        /// The parameter's own object, or the object of its variables component.
        Ref<GameObject> parameterObject;
    };
    static ObjectValue ParameterObject(const ParameterList* parameters, int parameterID);
    static SceneObjects FindSceneObjects(const ParameterList* parameters, int parameterID, int constantID);
    static void WarnCannotConvert(Ref<Object> object, std::string_view typeName);
    static void WarnMissingComponent(Ref<Object> object, std::string_view typeName);
};

} // namespace Ovix
