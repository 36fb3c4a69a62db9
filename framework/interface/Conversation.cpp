/*
 * Shows a set of dialogue options, runs the chosen one and lets a script that started the
 * conversation go on afterwards. Interact notes the calling list, then auto-plays a lone option,
 * ends because nothing can show, or makes this the active conversation with an optional countdown.
 * A choice goes from slot to index to option, waits out the delay as the pending conversation, and
 * runs either the caller's list again or the option's own script. The end events close the circle:
 * a finished option list can end the conversation, and that end starts the list kept in
 * onFinishActiveList.
 */
#include "framework/interface/Conversation.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/actionlists/ActiveList.h"
#include "framework/actionlists/Cutscene.h"
#include "framework/actionlists/DialogueOption.h"
#include "framework/actions/dialogue/ActionConversation.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/TranslatedText.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/Options.h"

#include <algorithm>

namespace Ovix
{

namespace
{

/// Runs a remembered list from its remembered action: an asset afresh, a scene list in place.
void RunFromRecord(const ActiveList& record)
{
    if (const Ref<ActionListAsset> asset = record.actionListAsset)
    {
        AdvGame::RunActionListAsset(asset, record.startIndex, true);
        return;
    }
    if (const Ref<ActionList> list = record.actionList)
        list->Interact(record.startIndex, true);
}

/// Where a list goes on after its conversation action ends the conversation; none for Stop.
std::shared_ptr<ActiveList> RecordAfter(Ref<ActionList> list, const Action& action, int index)
{
    const ActionSteps& actions = list->GetActions();
    switch (action.endAction)
    {
    case ResultAction::Continue:
        // The last action has nothing after it: in a list of 3, an action at index 2 looks for
        // index 3, which is out of range, so there is no record.
        if (Engine::HasIndex(actions, index + 1))
            return std::make_shared<ActiveList>(list, true, index + 1);
        return nullptr;
    case ResultAction::Skip:
    {
        const int target =
            action.skipActionActual ? Action::IndexOf(actions, action.skipActionActual.Get()) : action.skipAction;
        if (Engine::HasIndex(actions, target))
            return std::make_shared<ActiveList>(list, true, target);
        return nullptr;
    }
    case ResultAction::RunCutscene:
        if (const Ref<ActionListAsset> asset = action.linkedAsset)
        {
            auto record = std::make_shared<ActiveList>();
            record->actionListAsset = asset;
            return record;
        }
        if (const Ref<Cutscene> cutscene = action.linkedCutscene)
            return std::make_shared<ActiveList>(Ref<ActionList>(cutscene), true, 0);
        return nullptr;
    case ResultAction::Stop: return nullptr;
    }
    return nullptr;
}

} // namespace

// Showing

void Conversation::Interact()
{
    // Without a caller RememberCaller stores nothing, so a script noted earlier in
    // onFinishActiveList keeps waiting when an option's script comes back to this conversation.
    Interact({}, nullptr);
}

void Conversation::Interact(Ref<ActionList> actionList, const ActionConversation* actionConversation)
{
    // Left in place, a record from an earlier caller would make RunOption restart that caller's
    // list instead of running the option's own script.
    overrideActiveList.reset();
    RememberCaller(actionList, actionConversation);

    // Raised before the options are counted, so an option that a listener switches during the call
    // already counts for this showing. It is raised too when nothing turns out to be showable.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnStartConversation(this);
    CancelDefault();

    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    const int showable = GetNumShowableOptions();
    // Shown again from inside one of its own options, a lone option would run itself again without end.
    if (showable == 1 && autoPlay && !runningOption)
    {
        // Slot 0 exists here, as both calls test CanShow: with only the second of three options
        // showable it gives index 1. The option runs without the delay.
        RunOption(options[static_cast<std::size_t>(ConvertSlotToOption(0))]);
        return;
    }
    if (showable == 0)
    {
        if (playerInput)
            playerInput->EndConversation();
        return;
    }
    if (playerInput)
        playerInput->activeConversation = this;
    if (isTimed)
    {
        startTime = Time::Elapsed();
        RestartTask(defaultRun, RunDefaultAfter(timer));
    }
}

void Conversation::RememberCaller(Ref<ActionList> actionList, const ActionConversation* actionConversation)
{
    if (!actionList || !actionConversation)
        return;
    const int index = Action::IndexOf(actionList->GetActions(), actionConversation);
    if (index < 0)
        return;
    if (actionConversation->overrideOptions)
    {
        // The list starts again at the action, which reads lastOption to pick its branch.
        overrideActiveList = std::make_shared<ActiveList>(actionList, true, index);
        actionList->ResetList();
        return;
    }
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Kept only when the action waits, has at least one socket and gameplay may not go on during
    // conversations; a missing settings manager counts as not allowed. RecordAfter may give null,
    // which leaves nothing to run at the end.
    if (actionConversation->willWait && !(settings && settings->allowGameplayDuringConversations) &&
        actionConversation->numSockets > 0)
        onFinishActiveList = RecordAfter(actionList, *actionConversation, index);
}

void Conversation::TurnOff()
{
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput || playerInput->activeConversation != this)
        return;
    CancelDefault();
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnEndConversation(this);
    playerInput->activeConversation = {};
}

bool Conversation::IsActive(bool includeResponses) const
{
    // During the delay after a choice activeConversation is already empty, and only the pending
    // mark still shows that this one is busy.
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        if (playerInput->activeConversation == this || playerInput->PendingOptionConversation() == this)
            return true;
    if (!includeResponses)
        return false;

    const Ref<ActionListManager> listManager = VaraZirizev::GetActionListManager();
    const Ref<ActionListAssetManager> assetManager = VaraZirizev::GetActionListAssetManager();
    return std::any_of(options.begin(), options.end(), [&](const std::shared_ptr<ButtonDialog>& option) {
        if (!option)
            return false;
        if (listManager && option->dialogueOption && listManager->IsListRunning(option->dialogueOption))
            return true;
        return assetManager && option->assetFile && assetManager->IsListRunning(option->assetFile);
    });
}

// Running options

void Conversation::RunOption(int slot, bool force)
{
    CancelDefault();
    const int index = ConvertSlotToOption(slot, force);
    if (index == -1)
        return;
    // Holds the option through the delay, even if it is taken out of options meanwhile.
    const std::shared_ptr<ButtonDialog> option = options[static_cast<std::size_t>(index)];
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    // Cleared before the option runs, which may show this conversation again.
    if (playerInput)
        playerInput->activeConversation = {};

    if (interactionSource == InteractionSource::CustomScript)
    {
        RunOption(option);
        return;
    }
    // Keeps IsActive true until the option has run, now that activeConversation is cleared.
    if (playerInput)
        playerInput->SetPendingOptionConversation(this);
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    RestartTask(delayedOption, RunOptionAfter(dialog ? dialog->conversationDelay : 0.3f, option));
}

// The option is taken by value because the coroutine goes on after its caller has returned; a
// reference could point at a shared pointer that no longer exists.
Task Conversation::RunOptionAfter(float seconds, std::shared_ptr<ButtonDialog> option)
{
    co_await Engine::Seconds(seconds);
    RunOption(option);
    // The option may have made another conversation pending, so the mark is cleared only while it
    // is still this one's.
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        if (playerInput->PendingOptionConversation() == this)
            playerInput->SetPendingOptionConversation({});
}

void Conversation::RunOption(const std::shared_ptr<ButtonDialog>& option)
{
    if (!option)
        return;
    // Read now: the option's list may rename or renumber the options.
    const int optionID = option->ID;
    option->hasBeenChosen = true;
    // Set before any list runs, since a restarted caller reads it to pick its branch. It is -1 for
    // an option that is not in options.
    lastOption = IndexOf(option.get());

    const Ref<EventManager> events = VaraZirizev::GetEventManager();
    // The local copy keeps the record alive: the restarted list may call Interact, which resets
    // overrideActiveList. The option's own script does not run in this case, as the caller's list
    // decides what follows.
    if (const std::shared_ptr<ActiveList> record = overrideActiveList)
    {
        RunFromRecord(*record);
        if (events)
            events->Call_OnClickConversation(this, optionID);
        return;
    }

    // Restored rather than set to false, since an option's script may run another option of this
    // conversation before it returns; clearing the flag there would let the outer one auto-play
    // again.
    const bool wasRunningOption = runningOption;
    runningOption = true;
    if (interactionSource == InteractionSource::CustomScript)
    {
        if (option->customScriptObject && !option->customScriptFunction.empty())
            option->customScriptObject->SendMessage(option->customScriptFunction);
    }
    else
        RunOptionScript(*option);
    runningOption = wasRunningOption;

    if (events)
        events->Call_OnClickConversation(this, optionID);
}

void Conversation::RunOptionScript(const ButtonDialog& option)
{
    Ref<Conversation> returnTo;
    if (option.conversationAction == ConversationAction::ReturnToConversation)
        returnTo = this;
    else if (option.conversationAction == ConversationAction::RunOtherConversation)
        returnTo = option.newConversation;

    if (interactionSource == InteractionSource::AssetFile && option.assetFile)
    {
        AdvGame::RunActionListAsset(option.assetFile, returnTo);
        return;
    }
    if (interactionSource == InteractionSource::InScene && option.dialogueOption)
    {
        option.dialogueOption->conversation = returnTo;
        option.dialogueOption->Interact();
        return;
    }

    // With no script there is no list whose end could finish or resume the conversation, so both
    // happen here at once.
    OvixDebug::Log("No DialogueOption object found on Conversation '" + GetGameObject()->Name() + "'", this);
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnEndConversation(this);
    // runningOption is still set at this point, so a return to this conversation shows its lone
    // option instead of playing it again.
    if (returnTo)
        returnTo->Interact();
}

void Conversation::RunDefault()
{
    // Only for this conversation's own showing: another may have replaced it, or the player input ended it.
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput || playerInput->activeConversation != this)
        return;
    // The index is passed as a slot. With force the slots count every option that is not null, so
    // the two agree as long as options has no null entry, and the default runs even when it is
    // switched off. A default of -1 fails the check and takes the other branch.
    if (Engine::HasIndex(options, defaultOption))
        RunOption(defaultOption, true);
    else
        TurnOff();
}

Task Conversation::RunDefaultAfter(float seconds)
{
    co_await Engine::Seconds(seconds);
    RunDefault();
}

// Slots and options

int Conversation::ConvertSlotToOption(int slot, bool force) const
{
    if (slot < 0)
        return -1;
    // For options on, off, on, slot 1 skips the second and gives index 2; with force it gives
    // index 1. Null entries are passed over either way and take no slot.
    int counted = 0;
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        const std::shared_ptr<ButtonDialog>& option = options[i];
        if (!option || (!force && !option->CanShow()))
            continue;
        if (counted == slot)
            return static_cast<int>(i);
        ++counted;
    }
    return -1;
}

std::string Conversation::GetOptionName(int slot) const
{
    const std::shared_ptr<ButtonDialog> option = GetOption(slot);
    if (!option)
        return {};
    std::string name = AdvGame::ConvertTokens(
        TranslatedText(option->label, option->lineID, Options::GetLanguage(), Ovix_TextType::DialogueOption));
    // Done last, so pairs that come from a translation or a token are turned as well. Two
    // characters become one, and the search goes on right after it: a pair found at 1 leaves the
    // next search to start at 2.
    for (std::size_t at = name.find("\\n"); at != std::string::npos; at = name.find("\\n", at + 1))
        name.replace(at, 2, "\n");
    return name;
}

const CursorIconBase* Conversation::GetOptionIcon(int slot) const
{
    const std::shared_ptr<ButtonDialog> option = GetOption(slot);
    // The pointer refers into the option, which the options list owns; it must not be kept after
    // that option is removed.
    return option ? &option->cursorIcon : nullptr;
}

std::shared_ptr<ButtonDialog> Conversation::GetOption(int slot) const
{
    const int index = ConvertSlotToOption(slot);
    return index == -1 ? nullptr : options[static_cast<std::size_t>(index)];
}

bool Conversation::OptionHasBeenChosen(int slot) const
{
    const std::shared_ptr<ButtonDialog> option = GetOption(slot);
    return option && option->hasBeenChosen;
}

std::shared_ptr<ButtonDialog> Conversation::GetOptionWithID(int id) const
{
    // The first match wins, so an option that repeats an earlier ID cannot be reached by its ID.
    for (const std::shared_ptr<ButtonDialog>& option : options)
        if (option && option->ID == id)
            return option;
    return nullptr;
}

int Conversation::GetNumEnabledOptions() const
{
    return static_cast<int>(
        std::count_if(options.begin(), options.end(), [](const auto& option) { return option && option->isOn; }));
}

int Conversation::GetNumShowableOptions() const
{
    return static_cast<int>(
        std::count_if(options.begin(), options.end(), [](const auto& option) { return option && option->CanShow(); }));
}

std::vector<int> Conversation::GetIDArray() const
{
    std::vector<int> ids;
    for (const std::shared_ptr<ButtonDialog>& option : options)
        if (option)
            ids.push_back(option->ID);
    std::sort(ids.begin(), ids.end());
    return ids;
}

int Conversation::IndexOf(const ButtonDialog* option) const
{
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].get() == option)
            return static_cast<int>(i);
    return -1;
}

// Changing options

void Conversation::TurnOptionOn(int id)
{
    SetOptionOn(id, true);
}

void Conversation::TurnOptionOff(int id)
{
    SetOptionOn(id, false);
}

void Conversation::SetOptionOn(int id, bool isOn)
{
    const std::shared_ptr<ButtonDialog> option = GetOptionWithID(id);
    if (!option)
        return;
    if (option->isLocked)
    {
        OvixDebug::Log(
            GetGameObject()->Name() + "'s option '" + option->label +
                (isOn ? "' cannot be turned on as it is locked." : "' cannot be turned off as it is locked."),
            this);
        return;
    }
    option->isOn = isOn;
}

void Conversation::SetOptionState(int id, bool flag, bool isLocked)
{
    // State and lock change together, and an option locked here refuses later calls; within this
    // class only TurnAllOptionsOn with includingLocked lifts a lock.
    if (const std::shared_ptr<ButtonDialog> option = GetOptionWithID(id); option && !option->isLocked)
    {
        option->isOn = flag;
        option->isLocked = isLocked;
    }
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->RefreshDialogueOptions();
}

void Conversation::TurnAllOptionsOn(bool includingLocked)
{
    for (const std::shared_ptr<ButtonDialog>& option : options)
        if (option && (includingLocked || !option->isLocked))
        {
            option->isOn = true;
            option->isLocked = false;
        }
}

void Conversation::RenameOption(int id, std::string newLabel, int newLineID)
{
    if (const std::shared_ptr<ButtonDialog> option = GetOptionWithID(id))
    {
        // Label and line ID go together, because GetOptionName hands both to the translation. A
        // lock does not prevent renaming.
        option->label = std::move(newLabel);
        option->lineID = newLineID;
    }
}

float Conversation::GetTimeRemaining() const
{
    if (timer <= 0)
        return 0;
    // With a timer of 5 started at 10, at time 12 this is (10 + 5 - 12) / 5 = 0.6. The clamp holds
    // it at 0 once the time is past the end.
    return std::clamp((startTime + timer - Time::Elapsed()) / timer, 0.f, 1.f);
}

// Translation

std::string Conversation::GetTranslatableString(int index) const
{
    // The index counts all of options, null entries included; it is not a slot.
    return Engine::HasIndex(options, index) && options[static_cast<std::size_t>(index)]
               ? options[static_cast<std::size_t>(index)]->label
               : std::string();
}

int Conversation::GetTranslationID(int index) const
{
    return Engine::HasIndex(options, index) && options[static_cast<std::size_t>(index)]
               ? options[static_cast<std::size_t>(index)]->lineID
               : -1;
}

Ovix_TextType Conversation::GetTranslationType(int) const
{
    return Ovix_TextType::DialogueOption;
}

// Events

void Conversation::OnEnable()
{
    Listen(EventManager::OnEndActionList, &Conversation::OnEndActionList);
    Listen(EventManager::OnEndConversation, &Conversation::OnEndConversation);
    Listen(EventManager::OnAfterChangeScene, &Conversation::OnAfterChangeScene);
}

void Conversation::OnEndActionList(Ref<ActionList> list, Ref<ActionListAsset> asset, bool)
{
    // While a caller's list takes the branches, the options' own lists do not end this
    // conversation.
    if (overrideActiveList)
        return;
    for (const std::shared_ptr<ButtonDialog>& option : options)
    {
        if (!option || option->conversationAction == ConversationAction::ReturnToConversation)
            continue;
        // Only the kind of script that interactionSource selects is compared; the null checks stop
        // an option without a script from matching an event that carries no list or asset.
        const bool belongs = interactionSource == InteractionSource::AssetFile
                                 ? option->assetFile && option->assetFile == asset
                                 : option->dialogueOption && option->dialogueOption == list;
        if (!belongs)
            continue;
        if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
            events->Call_OnEndConversation(this);
        return;
    }
}

void Conversation::OnEndConversation(Ref<Conversation> conversation)
{
    if (conversation != this || !onFinishActiveList)
        return;
    // Moved out first: the list may show this conversation again and remember a new place.
    const std::shared_ptr<ActiveList> record = std::move(onFinishActiveList);
    onFinishActiveList.reset();
    RunFromRecord(*record);
}

void Conversation::OnAfterChangeScene(LoadingGame kind)
{
    // Any other kind keeps the records, so a waiting script can still go on after it.
    if (kind != LoadingGame::InSameScene && kind != LoadingGame::InNewScene)
        return;
    overrideActiveList.reset();
    onFinishActiveList.reset();
}

void Conversation::Describe(TypeBuilder<Conversation>& type)
{
    // The two continuation records belong to the running game alone: a load clears them, and a copy would point them
    // at the original's lists.
    type.Field("interactionSource", &Conversation::interactionSource)
        .Field("options", &Conversation::options)
        .Field("selectedOption", &Conversation::selectedOption)
        .Field("lastOption", &Conversation::lastOption)
        .Field("autoPlay", &Conversation::autoPlay)
        .Field("isTimed", &Conversation::isTimed)
        .Field("timer", &Conversation::timer)
        .Field("defaultOption", &Conversation::defaultOption)
        .Field("startTime", &Conversation::startTime);
}
ENGINE_REGISTER(Conversation);

} // namespace Ovix
