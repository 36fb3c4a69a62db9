#pragma once

#include "framework/actionlists/Action.h"

#include <string_view>

namespace Ovix
{

class ActionListManager;
class Conversation;

enum class ActionListType
{
    /// Blocks gameplay while it runs: the game state is Cutscene.
    PauseGameplay = 0,
    RunInBackground = 1,
};

/// Whose actions a list runs.
enum class ActionListSource
{
    InScene = 0,
    AssetFile = 1,
};

/// A scene's script: runs its actions one after another, waits where an action asks, branches, runs parallel branches,
/// jumps into other lists and assets, skips to the end state when the player skips, pauses after the running actions
/// end and resumes later. Every run is registered with the scene's ActionListManager.
///
/// Each running action has a task of its own on this component; instant actions are stepped in a loop within it, and
/// one list stops itself after too many steps in one frame rather than hang the game.
class ActionList : public Component
{
public:
    static constexpr std::string_view parameterSeparator = "{PARAM_SEP}";
    /// Steps of one list in one frame beyond which it is taken for an endless loop and stopped.
    static constexpr int maxStepsPerFrame = 100'000;
    /// Game time between the rounds of a check that jumps to itself.
    static constexpr float checkLoopDelay = 0.05f;

    ActionSteps actions;
    bool isSkippable = true;
    float triggerTime = 0;
    bool autosaveAfter = false;
    ActionListType actionListType = ActionListType::PauseGameplay;
    Ref<Conversation> conversation;
    Ref<ActionListAsset> assetFile;
    ActionListSource source = ActionListSource::InScene;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    ParameterList parameters;
    int tagID = 0;
    bool syncParamValues = true;
    bool isSkipping = false;
    int LayerHotspot = 0;
    int LayerOff = 0;
    std::vector<int> resumeIndices;
    bool pauseWhenActionFinishes = false;
    bool isChangingScene = false;
    int skipIteractions = 0;

    ActionList();
    ~ActionList() override;

    void Awake() override;

    /// Runs from the first action, joining the skip queue.
    virtual void Interact();
    void Interact(int i, bool addToSkipQueue);
    void RunFromIndex(int i);
    virtual void BeginActionList(int i, bool addToSkipQueue);
    void Skip();
    void Skip(int i);
    /// Stops now: its tasks end, the manager ends its record, and the end event is raised.
    virtual void Kill();
    /// Running actions finish; none starts after them.
    void Pause();
    virtual void FinishPause();
    void Resume(int startIndex, std::vector<int> resumeIndices, std::string parameterData,
                bool rerunPreviousAction = false);
    virtual void AddResumeToManager(int startIndex);
    virtual void PrintActionComment(const Action& action) const;

    bool AreActionsRunning() const;
    bool IsSkippable() const;
    void ResetList();
    void ResetSkips();
    void TurnOn();
    void TurnOff();

    /// The asset's actions with an asset source (none without an asset), else the own.
    const ActionSteps& GetActions() const;
    std::shared_ptr<ActionParameter> GetParameter(int id) const;
    std::shared_ptr<ActionParameter> GetParameter(std::string_view label) const;
    static std::shared_ptr<ActionParameter> GetParameter(const ParameterList& parameters, int id);
    static std::shared_ptr<ActionParameter> GetParameter(const ParameterList& parameters, std::string_view label);
    /// The parameters that actions read: none unless the list uses parameters; an asset's run-time ones when synced.
    const ParameterList* ParametersInUse() const;
    int NumParameters() const;
    std::string GetParameterData() const;
    void SetParameterData(std::string_view text);

    /// Replaces the actions by one of the actions manager's default type.
    void Initialise();
    std::shared_ptr<Action> GetDefaultAction() const;

    static void Describe(TypeBuilder<ActionList>& type);

protected:
    /// What follows an action's index and label in the log of its comment.
    virtual std::string CommentSuffix() const;
    virtual Ref<Object> CommentContext() const;
    /// Runs action `i`, or the first enabled one after it, in a task of its own.
    void ProcessAction(int i);
    /// Ends every task of the list for good, even one that is executing, and leaves the actions as they are.
    void StopTasks();
    /// Starts the end-of-list task when no action is running.
    void EndCheck();

private:
    /// One piece of pending work of a run task. Pieces are taken from the back, so that parallel branches run
    /// depth-first: each to its first wait before the next begins.
    struct Step
    {
        enum class Kind
        {
            /// Run the action at `index`, or the first enabled one after it.
            Process,
            /// The same after the check-loop delay.
            ProcessAfterDelay,
            /// End the action at `index` and follow where it leads.
            EndAt,
            /// Follow `ending`, reached from the action at `index`.
            Follow,
        };
        Kind kind = Kind::Process;
        int index = 0;
        ActionEnd ending;
        bool delay = false;
    };

    Task DelayedStart(bool addToSkipQueue);
    Task RunSteps(std::vector<Step> pending, unsigned runNumber);
    Task EndOfList();
    void StartSteps(std::vector<Step> steps);
    void EndAction(const std::shared_ptr<Action>& action, int i, std::vector<Step>& pending);
    void FollowEnding(const ActionEnd& ending, int i, bool delay, std::vector<Step>& pending);
    /// False, after the list was stopped, when this frame has seen too many steps.
    bool CountStep();
    Ref<ActionListManager> Manager() const;

    /// Counts the runs, so that a task of an earlier run that was stopped while it executed goes no further.
    unsigned run = 0;
    int stepFrame = -1;
    int stepsThisFrame = 0;
};

} // namespace Ovix
