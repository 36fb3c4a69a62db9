#pragma once

#include "framework/actionlists/ActionEnd.h"

#include <memory>
#include <vector>

namespace Ovix
{

class ActionList;
class ActionParameter;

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
///         float timeToPause = 0;
///         int parameterID = -1;
///
///         ActionPause() : Action(ActionCategory::ActionList, "Pause", "Waits a set time before continuing.") {}
///         void AssignValues(const ParameterList* parameters) override;
///         float Run() override;
///         static void Describe(Engine::TypeBuilder<ActionPause>& type);
///     };
///     ENGINE_REGISTER(ActionPause);  // in its .cpp: known by name to content, saves and CreateNew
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

    void SetOutput(const ActionEnd& actionEnd);
    /// "<category>: <title>".
    std::string TypeLabel() const;

    static ActionEnd GenerateActionEnd(ResultAction resultAction, Ref<ActionListAsset> linkedAsset,
                                       Ref<Cutscene> linkedCutscene, int skipAction, Ref<Action> skipActionActual,
                                       const ActionSteps& actions);
    static ActionEnd GenerateStopActionEnd();

    static void Describe(Engine::TypeBuilder<Action>& type);
};

} // namespace Ovix
