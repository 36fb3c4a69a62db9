/*
 * Runs a list of actions in coroutine tasks that can span many frames. Interact, Skip and Resume
 * reset the list, register it with the ActionListManager and queue steps; RunSteps takes one step
 * at a time, runs its action, and lets EndAction and FollowEnding push what comes next. Branches
 * share the skip and pause flags, the actions' isRunning flags and the `run` number, which
 * StopTasks raises to tell older tasks that they are outdated. A list normally ends through
 * EndCheck and EndOfList, which call Kill once no action is running.
 */
#include "framework/actionlists/ActionList.h"

#include "framework/actionlists/ActionCheck.h"
#include "framework/actionlists/ActionCheckMultiple.h"
#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActionParameter.h"
#include "framework/actionlists/ActionsManager.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/RuntimeActionList.h"
#include "framework/actions/flow/ActionParallel.h"
#include "framework/actions/flow/ActionRunActionList.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Conversation.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// GetActions returns a reference, so a list without its asset needs an empty vector that outlives
// the call.
const ActionSteps noActions;

bool IsCheck(const Action& action)
{
    // Neither base derives from the other, so both are tested. For these actions EndAction replays
    // stored results during a skip and delays a jump to themselves.
    return dynamic_cast<const ActionCheck*>(&action) || dynamic_cast<const ActionCheckMultiple*>(&action);
}

} // namespace

ActionList::ActionList() = default;
ActionList::~ActionList() = default;

void ActionList::Awake()
{
    if (const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager())
    {
        // A layer that the game does not define keeps the default.
        LayerHotspot = std::max(Engine::Layers::NameToLayer(settings->hotspotLayer), LayerHotspot);
        LayerOff = std::max(Engine::Layers::NameToLayer(settings->deactivatedLayer), LayerOff);
    }

    if (source != ActionListSource::AssetFile || !assetFile)
        return;

    if (!assetFile->actions.empty())
    {
        // Only pointers are copied: the list and its asset share the same Action objects, so the
        // flag cleared below is seen from both.
        actions = assetFile->actions;
        for (const std::shared_ptr<Action>& action : actions)
            if (action)
                action->isAssetFile = false;
    }

    // Read before useParameters is overwritten below, because the copying at the end depends on
    // the earlier value.
    const bool usedParameters = useParameters;
    // An equal count is taken as a match, and the values set on this list are kept. With 3
    // parameters here and 2 in the asset, they are replaced by copies of the asset's defaults.
    if (!syncParamValues && useParameters && assetFile->useParameters &&
        parameters.size() == assetFile->parameters.size())
        return;
    if (assetFile->NumParameters() == 0)
    {
        useParameters = false;
        return;
    }
    useParameters = true;
    // A synced list reads the asset's run-time container itself (ParametersInUse), so it keeps no copy.
    if (syncParamValues)
        return;
    parameters.clear();
    for (const std::shared_ptr<ActionParameter>& parameter : assetFile->DefaultParameters())
        if (parameter)
            parameters.push_back(ActionParameter::CopyOf(*parameter, !usedParameters));
}

void ActionList::Interact()
{
    Interact(0, true);
}

void ActionList::Interact(int i, bool addToSkipQueue)
{
    const Ref<GameObject> object = GetGameObject();
    if (!object || !object->ActiveInHierarchy())
    {
        OvixDebug::LogWarning("Cannot run ActionList '" + Name() + "' because its GameObject is disabled!", this);
        return;
    }

    const ActionSteps& steps = GetActions();
    // A start past the end is ended through Kill, with its event, and not just ignored: with 4
    // steps, i = 4 finishes the list at once.
    if (steps.empty() || i >= static_cast<int>(steps.size()))
    {
        Kill();
        return;
    }

    // The delay belongs to a start from the first action; RunFromIndex(2) begins at once. Nothing
    // is reset or registered for the new run until the delay is over.
    if (i == 0 && triggerTime > 0)
    {
        StartTask(DelayedStart(addToSkipQueue));
        return;
    }

    ResetList();
    ResetSkips();
    BeginActionList(i, addToSkipQueue);
}

Task ActionList::DelayedStart(bool addToSkipQueue)
{
    co_await Engine::Seconds(triggerTime);
    ResetList();
    ResetSkips();
    BeginActionList(0, addToSkipQueue);
}

void ActionList::RunFromIndex(int i)
{
    Interact(i, true);
}

void ActionList::BeginActionList(int i, bool addToSkipQueue)
{
    // A pause still pending from an earlier run must not stop this one after its first action.
    pauseWhenActionFinishes = false;
    stepsThisFrame = 0;

    const Ref<ActionListManager> manager = Manager();
    if (!manager)
    {
        OvixDebug::LogWarning("Cannot run " + Name() + " because no ActionListManager was found.", GetGameObject());
        return;
    }

    // Registration has to come before the first step, since RunSteps gives up after an action when
    // the manager does not count the list as running.
    manager->AddToList(this, addToSkipQueue, i);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnBeginActionList(this, {}, i, isSkipping);

    // Handlers of the event above can end the list, so its record is checked again before anything
    // runs.
    if (manager->IsListRegistered(this))
        ProcessAction(i);
}

void ActionList::Skip()
{
    Skip(0);
}

void ActionList::Skip(int i)
{
    // Starts the count by which FollowEnding detects a loop during a skip.
    skipIteractions = 0;

    // A background list is not fast-forwarded: it is started in the normal way, outside the skip
    // queue.
    if (actionListType == ActionListType::RunInBackground)
    {
        Interact(i, false);
        return;
    }

    const ActionSteps& steps = GetActions();
    if (i < 0 || i >= static_cast<int>(steps.size()))
        return;

    if (!isSkippable)
    {
        Interact();
        return;
    }
    // A second request would reset a skip that is already under way.
    if (isSkipping)
        return;

    ResetList();
    const Ref<ActionListManager> manager = Manager();
    // ResetList leaves stored results alone. When the manager wants them kept, the skip of a
    // half-played list follows the branches that its checks have already taken.
    if (!manager || manager->CanResetSkipVars(this))
        ResetSkips();
    // Set only now, because ResetList clears it; BeginActionList then reports it in its event.
    isSkipping = true;
    BeginActionList(i, false);
}

void ActionList::Kill()
{
    // Ending the record clears isSkipping, and the event must still say whether the list was skipped.
    const bool wasSkipping = isSkipping;
    // This also raises `run`, so if an action's own Run led here, RunSteps sees the change when
    // that call returns and stops.
    StopTasks();

    if (const Ref<ActionListManager> manager = Manager())
        manager->EndList(this);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnEndActionList(this, {}, wasSkipping);
}

void ActionList::Pause()
{
    resumeIndices.clear();
    // Nothing is interrupted here. Each branch finishes its current action, and FollowEnding then
    // notes the action's index in resumeIndices instead of going on.
    pauseWhenActionFinishes = true;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnPauseActionList(this);
}

void ActionList::FinishPause()
{
    // FollowEnding calls this when no action is left running. The indices are handed to the
    // manager before EndOfList ends the list.
    if (const Ref<ActionListManager> manager = Manager())
        manager->AssignResumeIndices(this, resumeIndices);
    if (!AreActionsRunning())
        StartTask(EndOfList());
}

void ActionList::Resume(int startIndex, std::vector<int> indices, std::string parameterData, bool rerunPreviousAction)
{
    resumeIndices = std::move(indices);
    // Without an index there is no place to pick up from, so the list starts again from its first
    // action.
    if (resumeIndices.empty())
    {
        Kill();
        Interact();
        return;
    }

    ResetList();
    ResetSkips();
    // Saved values have to be back in the parameters before the AssignValues calls below read
    // them.
    SetParameterData(parameterData);
    pauseWhenActionFinishes = false;
    if (!Manager())
    {
        OvixDebug::LogWarning("Cannot run " + Name() + " because no ActionListManager was found.", GetGameObject());
        return;
    }

    AddResumeToManager(startIndex);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnResumeActionList(this);

    const ActionSteps& steps = GetActions();
    std::vector<Step> work;
    for (const int i : resumeIndices)
    {
        if (i < 0 || i >= static_cast<int>(steps.size()))
            continue;
        // Each index is a branch whose action had finished when the list was paused. For index 3,
        // a rerun runs action 3 again; otherwise only its End is asked, and a Continue leads on to
        // 4.
        if (rerunPreviousAction)
        {
            work.push_back({Step::Kind::Process, i});
            continue;
        }
        if (const std::shared_ptr<Action>& action = steps[static_cast<std::size_t>(i)])
        {
            // Run is not called on this path, but End may still depend on the parent list and the
            // assigned values.
            action->AssignParentList(this);
            action->AssignValues(ParametersInUse());
        }
        work.push_back({Step::Kind::EndAt, i});
    }
    StartSteps(std::move(work));
}

void ActionList::AddResumeToManager(int startIndex)
{
    // Adding replaces the list's records, and a resumed list asks to join the skip queue.
    if (const Ref<ActionListManager> manager = Manager())
        manager->AddToList(this, true, startIndex);
}

void ActionList::PrintActionComment(const Action& action) const
{
    if (action.comment.empty())
        return;
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!settings)
        return;
    switch (settings->actionCommentLogging)
    {
    case ActionCommentLogging::Never: return;
    case ActionCommentLogging::OnlyIfVisible:
        if (!action.showComment)
            return;
        break;
    case ActionCommentLogging::Always: break;
    }

    std::string text = AdvGame::ConvertTokens(action.comment, Options::GetLanguage(), {}, ParametersInUse());
    const Ref<ActionsManager> actionsManager = VaraZirizev::GetActionsManager();
    // For the third action of a list named Intro, the added line can read: (From Action '(2)
    // Engine: Wait' in ActionList 'Intro').
    text += "\n(From Action '(" + std::to_string(Action::IndexOf(GetActions(), &action)) + ") " +
            (actionsManager ? actionsManager->GetActionTypeLabel(&action) : action.TypeLabel()) + CommentSuffix();
    OvixDebug::Log(text, CommentContext());
}

std::string ActionList::CommentSuffix() const
{
    return "' in ActionList '" + Name() + "')";
}

Ref<Object> ActionList::CommentContext() const
{
    return this;
}

bool ActionList::AreActionsRunning() const
{
    // A branch waiting inside an action is known only by that action's isRunning flag. EndCheck
    // and the pause code rely on it to tell whether another branch is still busy.
    const ActionSteps& steps = GetActions();
    return std::any_of(steps.begin(), steps.end(), [](const auto& action) { return action && action->isRunning; });
}

bool ActionList::IsSkippable() const
{
    // Both conditions count: a list marked as skippable that runs in the background gives false.
    return isSkippable && actionListType == ActionListType::PauseGameplay;
}

void ActionList::StopTasks()
{
    StopAllTasks();
    // A task that is itself the caller goes on to its next check, where the new number tells it to
    // return. The number is compared only for equality there.
    ++run;
}

void ActionList::ResetList()
{
    isSkipping = false;
    StopTasks();
    // A copy: an action's Reset may change the list.
    const ActionSteps steps = GetActions();
    for (const std::shared_ptr<Action>& action : steps)
        if (action)
            action->Reset(this);
}

void ActionList::ResetSkips()
{
    for (const std::shared_ptr<Action>& action : GetActions())
        if (action)
        {
            // With this mark in place, EndAction uses a check's fresh answer during a skip, not
            // one left from an earlier run.
            action->lastResult.skipAction = ActionEnd::noStoredResult;
            action->ResetSkip();
        }
}

void ActionList::TurnOn()
{
    if (const Ref<GameObject> object = GetGameObject())
        object->SetLayer(LayerHotspot);
}

void ActionList::TurnOff()
{
    if (const Ref<GameObject> object = GetGameObject())
        object->SetLayer(LayerOff);
}

const ActionSteps& ActionList::GetActions() const
{
    // The asset is read directly, although Awake also copies its pointers into `actions`. Without
    // an asset the list counts as empty.
    if (source == ActionListSource::AssetFile)
        return assetFile ? assetFile->actions : noActions;
    return actions;
}

const ParameterList* ActionList::ParametersInUse() const
{
    // Null tells callers that no parameters apply, because either this list or its asset does not
    // use them.
    if (!useParameters)
        return nullptr;
    if (source == ActionListSource::AssetFile && assetFile)
    {
        if (!assetFile->useParameters)
            return nullptr;
        // The caller gets a plain pointer without ownership, so the asset has to keep the
        // container alive while it is in use.
        if (syncParamValues)
            return assetFile->GetParameters().get();
    }
    return &parameters;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(int id) const
{
    const ParameterList* inUse = ParametersInUse();
    return inUse ? GetParameter(*inUse, id) : nullptr;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(std::string_view label) const
{
    const ParameterList* inUse = ParametersInUse();
    return inUse ? GetParameter(*inUse, label) : nullptr;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(const ParameterList& parameters, int id)
{
    // The first match wins when an ID occurs twice, and empty entries are passed over.
    for (const std::shared_ptr<ActionParameter>& parameter : parameters)
        if (parameter && parameter->ID == id)
            return parameter;
    return nullptr;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(const ParameterList& parameters, std::string_view label)
{
    for (const std::shared_ptr<ActionParameter>& parameter : parameters)
        if (parameter && parameter->label == label)
            return parameter;
    return nullptr;
}

int ActionList::NumParameters() const
{
    return useParameters ? static_cast<int>(parameters.size()) : 0;
}

std::string ActionList::GetParameterData() const
{
    const ParameterList* inUse = ParametersInUse();
    if (!inUse)
        return "";
    std::string data;
    for (std::size_t i = 0; i < inUse->size(); ++i)
    {
        // An empty entry still gets its separator, which keeps pieces and positions in step: a
        // value, an empty entry and a value give three pieces, the middle one empty.
        if (i > 0)
            data += parameterSeparator;
        if ((*inUse)[i])
            data += (*inUse)[i]->GetSaveData();
    }
    return data;
}

void ActionList::SetParameterData(std::string_view text)
{
    const ParameterList* inUse = ParametersInUse();
    // Empty text carries no values, so the parameters stay as they are.
    if (!inUse || text.empty())
        return;
    const std::vector<std::string_view> pieces = Text::Split(text, parameterSeparator);
    // Pieces are matched by position, not by ID, and the shorter side sets the limit: 2 pieces for
    // 3 parameters load the first two and leave the third alone.
    for (std::size_t i = 0; i < pieces.size() && i < inUse->size(); ++i)
        if ((*inUse)[i])
            (*inUse)[i]->LoadData(pieces[i]);
}

void ActionList::Initialise()
{
    actions.clear();
    // Without an Actions Manager or a default type there is no action to add, and the list stays
    // empty.
    if (std::shared_ptr<Action> action = GetDefaultAction())
        actions.push_back(std::move(action));
}

std::shared_ptr<Action> ActionList::GetDefaultAction() const
{
    if (!VaraZirizev::GetActionsManager())
    {
        OvixDebug::LogError("Cannot create Action - no Actions Manager found.", this);
        return nullptr;
    }
    const std::string typeName = ActionsManager::GetDefaultAction();
    if (typeName.empty())
        return nullptr;
    return Engine::CreateByName<Action>(typeName);
}

Ref<ActionListManager> ActionList::Manager() const
{
    return VaraZirizev::GetActionListManager();
}

void ActionList::ProcessAction(int i)
{
    StartSteps({{Step::Kind::Process, i}});
}

void ActionList::StartSteps(std::vector<Step> steps)
{
    if (steps.empty())
        return;
    // RunSteps takes steps from the back, so the order is reversed to begin with the first one
    // given.
    std::reverse(steps.begin(), steps.end());
    // The task keeps the value that `run` has now, and compares it later to learn whether the list
    // was stopped or restarted.
    StartTask(RunSteps(std::move(steps), run));
}

Task ActionList::RunSteps(std::vector<Step> pending, unsigned runNumber)
{
    // Before each wait the branches still pending go on in a task of their own, so that one branch's wait holds up
    // no other.
    const auto handOver = [this, &pending, &runNumber] {
        // std::exchange empties `pending` as it moves the steps out, so no branch is left in two
        // tasks.
        if (!pending.empty())
            StartTask(RunSteps(std::exchange(pending, {}), runNumber));
    };

    while (!pending.empty())
    {
        // The step before this one may have ended or restarted the list while following its
        // ending.
        if (runNumber != run)
            co_return;
        const Step step = pending.back();
        pending.pop_back();

        switch (step.kind)
        {
        // Follow and EndAt run no action themselves. They push the steps that come next or end the
        // branch, and the loop then takes whatever is last in `pending`.
        case Step::Kind::Follow: FollowEnding(step.ending, step.index, step.delay, pending); continue;
        case Step::Kind::EndAt:
        {
            const ActionSteps& steps = GetActions();
            if (step.index >= 0 && step.index < static_cast<int>(steps.size()) &&
                steps[static_cast<std::size_t>(step.index)])
                EndAction(steps[static_cast<std::size_t>(step.index)], step.index, pending);
            continue;
        }
        case Step::Kind::ProcessAfterDelay:
            handOver();
            co_await Engine::Seconds(checkLoopDelay);
            if (runNumber != run)
                co_return;
            break;
        case Step::Kind::Process: break;
        }

        // Pass over disabled actions.
        const ActionSteps& steps = GetActions();
        const int count = static_cast<int>(steps.size());
        int i = step.index;
        while (i >= 0 && i < count && steps[static_cast<std::size_t>(i)] &&
               !steps[static_cast<std::size_t>(i)]->isEnabled)
            ++i;
        // Past the end or at an empty entry this branch is over, while others still pending go on.
        // With 3 steps, a Continue after index 2 gives 3 and ends here.
        if (i < 0 || i >= count || !steps[static_cast<std::size_t>(i)])
        {
            EndCheck();
            continue;
        }
        // On false, CountStep has already killed the list, so the pending branches are dropped
        // too.
        if (!CountStep())
            co_return;

        // Held here, the action outlives a Run that resets or rebuilds the list.
        const std::shared_ptr<Action> action = steps[static_cast<std::size_t>(i)];
        const bool parallel = dynamic_cast<const ActionParallel*>(action.get()) != nullptr;

        if (isChangingScene)
        {
            OvixDebug::Log("Cannot run Action while changing scene, will resume once loading is complete.", this,
                           action.get());
            handOver();
            while (isChangingScene)
            {
                co_await Engine::NextFrame();
                if (runNumber != run)
                    co_return;
            }
        }

        // The parent comes first because AssignValues may use what it sets, as
        // ActionCheckMultipleSaved does with localVariables. Both follow the hold above, so that
        // the values are current when the action runs.
        action->AssignParentList(this);
        action->AssignValues(ParametersInUse());

        if (isSkipping)
        {
            ++skipIteractions;
            action->Skip();
            if (runNumber != run)
                co_return;
            PrintActionComment(*action);
        }
        else
        {
            if (auto* runList = dynamic_cast<ActionRunActionList*>(action.get()))
                runList->isSkippable = IsSkippable();
            // An action sets this flag to ask for another call; one left over from before would be
            // mistaken for such a request.
            action->isRunning = false;
            float wait = action->Run();
            // Run may have killed or restarted this very list, in which case its ending belongs to
            // an outdated run and must not be followed.
            if (runNumber != run)
                co_return;
            PrintActionComment(*action);

            // A first result of 0 finishes the step even with isRunning set, and an ActionParallel
            // does not wait whatever it returns. After later calls isRunning alone decides.
            bool waits = !parallel && action->isRunning && !Math::Approximately(wait, 0.f);
            while (waits)
            {
                handOver();
                if (isChangingScene)
                {
                    OvixDebug::Log("Cannot continue Action while changing scene, will resume once loading is complete.",
                                   this, action.get());
                    while (isChangingScene)
                    {
                        co_await Engine::NextFrame();
                        if (runNumber != run)
                            co_return;
                    }
                }

                // A run-time copy of a PauseGameplay asset that leaves pause menus frozen waits in real time while
                // one is on, since no game time passes then.
                const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus();
                const bool realTime = dynamic_cast<const RuntimeActionList*>(this) &&
                                      actionListType == ActionListType::PauseGameplay && !unfreezePauseMenus &&
                                      playerMenus && playerMenus->ArePauseMenusOn();
                // A result of 1.5 waits that many seconds. A negative one such as defaultPauseTime
                // waits for the end of the frame, and with game time stopped it keeps waiting,
                // frame by frame, until time runs again.
                if (wait >= 0)
                    co_await (realTime ? Engine::RealSeconds(wait) : Engine::Seconds(wait));
                else if (realTime || Time::Scale() > 0)
                    co_await Engine::EndOfFrame();
                else
                    do
                        co_await Engine::EndOfFrame();
                    while (runNumber == run && Time::Scale() <= 0);
                if (runNumber != run)
                    co_return;

                if (!action->isRunning)
                {
                    // Something reset the action during the wait: the list starts over from here.
                    ResetList();
                    // ResetList has raised `run`; without taking over the new number, this task
                    // would treat itself as outdated and return.
                    runNumber = run;
                    break;
                }
                wait = action->Run();
                if (runNumber != run)
                    co_return;
                waits = action->isRunning;
            }
        }

        const Ref<ActionListManager> manager = Manager();
        // The list may have lost its record while the action ran, and must then start no further
        // steps.
        if (!manager || !manager->IsListRunning(this))
            co_return;
        EndAction(action, i, pending);
    }
}

void ActionList::EndAction(const std::shared_ptr<Action>& action, int i, std::vector<Step>& pending)
{
    // Cleared before the ending is worked out, so that this action no longer counts as busy when
    // EndCheck or a pause calls AreActionsRunning.
    action->isRunning = false;
    const ActionSteps& steps = GetActions();

    if (auto* parallel = dynamic_cast<ActionParallel*>(action.get()))
    {
        const std::vector<ActionEnd> endings = parallel->Ends(steps, isSkipping);
        // Taken from the back, so pushed in reverse: the first ending is followed first.
        for (std::size_t k = endings.size(); k-- > 0;)
            pending.push_back({Step::Kind::Follow, i, endings[k], false});
        return;
    }

    // End is called even when the stored result replaces its answer below. An End that changes
    // something has to allow for this, as ActionCheckMultipleSaved does by returning lastResult.
    ActionEnd ending = action->End(steps);
    const bool check = IsCheck(*action);
    if (isSkipping && check && action->lastResult.skipAction != ActionEnd::noStoredResult)
        ending = action->lastResult;
    else
        action->SetLastResult(ending);

    // A check that jumps to itself waits between rounds, so that it never spins within a frame; a skip replays the
    // stored branches at once.
    const bool delay = !isSkipping && check && ending.resultAction == ResultAction::Skip && ending.skipAction == i;
    pending.push_back({Step::Kind::Follow, i, ending, delay});
}

void ActionList::FollowEnding(const ActionEnd& ending, int i, bool delay, std::vector<Step>& pending)
{
    const int count = static_cast<int>(GetActions().size());
    // A skip may pass an action more than once, so the limit is three times the list's length:
    // with 10 actions, the 31st skipped action ends the list.
    if (isSkipping && skipIteractions > 3 * count)
    {
        OvixDebug::LogWarning(std::to_string(skipIteractions) + " Looping ActionList '" + Name() +
                                  "' detected while skipping - ending prematurely to avoid a StackOverflow exception.",
                              GetGameObject());
        EndCheck();
        return;
    }

    if (pauseWhenActionFinishes)
    {
        // The index is that of the action just finished, not of the next one, since Resume either
        // asks for its End again or reruns it.
        resumeIndices.push_back(i);
        if (!AreActionsRunning())
            FinishPause();
        return;
    }

    const bool addToSkipQueue = !IsSkippable();
    switch (ending.resultAction)
    {
    case ResultAction::Continue: pending.push_back({Step::Kind::Process, i + 1}); break;
    case ResultAction::Skip:
        // An index outside the list, such as an unresolved -1, ends the branch when RunSteps looks
        // it up.
        pending.push_back({delay ? Step::Kind::ProcessAfterDelay : Step::Kind::Process, ending.skipAction});
        break;
    case ResultAction::RunCutscene:
        if (ending.linkedAsset)
        {
            if (isSkipping)
                AdvGame::SkipActionListAsset(ending.linkedAsset);
            else
                AdvGame::RunActionListAsset(ending.linkedAsset, 0, addToSkipQueue);
            // Only this list ends here; the one just started or skipped goes on by itself.
            EndCheck();
        }
        else if (const Ref<Cutscene> cutscene = ending.linkedCutscene)
        {
            if (cutscene.Get() != this)
            {
                if (isSkipping)
                    cutscene->Skip(0);
                else
                    cutscene->Interact(0, addToSkipQueue);
                EndCheck();
            }
            else if (triggerTime > 0)
            {
                // Kill stops the list's tasks, so it has to come before the delayed start, which
                // it would otherwise stop as well.
                Kill();
                StartTask(DelayedStart(addToSkipQueue));
            }
            else
                pending.push_back({Step::Kind::Process, 0});
        }
        else
            // Nothing to run (a message handed the work to another list): this list ends here.
            EndCheck();
        break;
    case ResultAction::Stop: EndCheck(); break;
    }
    pauseWhenActionFinishes = false;
}

void ActionList::EndCheck()
{
    // While another branch is still in its action the list is not over; that branch makes this
    // check again when it ends.
    if (!AreActionsRunning())
        StartTask(EndOfList());
}

Task ActionList::EndOfList()
{
    co_await Engine::EndOfFrame();
    // Asked again after the wait, because another branch may have started an action in the
    // meantime.
    if (!AreActionsRunning())
        Kill();
}

bool ActionList::CountStep()
{
    const int frame = Time::FrameCount();
    // The count is shared by all branches and starts again with each new frame, so a loop that
    // waits a frame in every round does not add up.
    if (frame != stepFrame)
    {
        stepFrame = frame;
        stepsThisFrame = 0;
    }
    // The step that reaches maxStepsPerFrame is still allowed; the one after it stops the list.
    if (++stepsThisFrame <= maxStepsPerFrame)
        return true;

    OvixDebug::LogWarning("ActionList '" + Name() + "' ran " + std::to_string(maxStepsPerFrame) +
                              " Actions in one frame and was stopped - check it for an endless loop.",
                          this);
    Kill();
    return false;
}

void ActionList::Describe(TypeBuilder<ActionList>& type)
{
    // Interact is overloaded, so its registration below needs a cast to choose the version without
    // arguments.
    type.Field("actions", &ActionList::actions)
        .Field("isSkippable", &ActionList::isSkippable)
        .Field("triggerTime", &ActionList::triggerTime)
        .Field("autosaveAfter", &ActionList::autosaveAfter)
        .Field("actionListType", &ActionList::actionListType)
        .Field("conversation", &ActionList::conversation)
        .Field("assetFile", &ActionList::assetFile)
        .Field("source", &ActionList::source)
        .Field("unfreezePauseMenus", &ActionList::unfreezePauseMenus)
        .Field("useParameters", &ActionList::useParameters)
        .Field("parameters", &ActionList::parameters)
        .Field("tagID", &ActionList::tagID)
        .Field("syncParamValues", &ActionList::syncParamValues)
        .Method("Interact", static_cast<void (ActionList::*)()>(&ActionList::Interact))
        .Method("Kill", &ActionList::Kill)
        .Method("TurnOn", &ActionList::TurnOn)
        .Method("TurnOff", &ActionList::TurnOff);
}
ENGINE_REGISTER(ActionList);

} // namespace Ovix
