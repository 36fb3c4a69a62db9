/*
 * Starts a save or a load and holds the action list until the save system reports back. The first
 * Run subscribes to the matching pair of events and calls Perform, later calls poll
 * recievedCallback, and the one that finds it set finishes the action. Perform sorts out the cases
 * that need no slot and leaves the others to PerformOnSlot, which resolves the save through
 * SaveSlotChoice. Skip makes the same request without waiting, and End decides whether the list
 * may go on.
 */
#include "framework/actions/save/ActionSaveHandle.h"

#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"

namespace Ovix
{

ActionSaveHandle::ActionSaveHandle()
    : Action(ActionCategory::Save, "Save or load", "Saves the game, or loads a saved game.")
{}

void ActionSaveHandle::AssignValues(const ParameterList* parameters)
{
    runtimeSaveIndex = AssignInteger(parameters, saveIndexParameterID, saveIndex);
}

bool ActionSaveHandle::IsLoad() const
{
    // Continuing counts as loading, so it listens for the loading events, skips the saving lock
    // and stops the list in End.
    return saveHandling == SaveHandling::LoadGame || saveHandling == SaveHandling::ContinueFromLastSave;
}

void ActionSaveHandle::Reset(ActionList* actionList)
{
    // Dropping the subscriptions keeps a late event from setting recievedCallback on an action
    // that no longer waits.
    Action::Reset(actionList);
    answer.Clear();
}

float ActionSaveHandle::Run()
{
    if (isRunning)
    {
        // Returning the pause time again keeps the action alive, so this test is repeated until
        // OnAnswer has run.
        if (!recievedCallback)
            return defaultPauseTime;
        answer.Clear();
        isRunning = false;
        return 0;
    }
    isRunning = true;
    // The flag is cleared and the handlers are attached before Perform, so an answer raised during
    // the call itself is kept. In the reverse order it would be missed or wiped out, and the wait
    // would not end.
    recievedCallback = false;
    ListenForAnswer();
    if (!Perform())
    {
        // Nothing was asked of the save system, so nothing will answer: the list goes on.
        answer.Clear();
        recievedCallback = true;
    }
    // Returned even if nothing was started; the next call then finds the flag set and returns 0.
    return defaultPauseTime;
}

void ActionSaveHandle::Skip()
{
    // Nobody waits for the answer after a skip, so the handlers go first and a request made below
    // is sent without any.
    answer.Clear();
    // Skipped while it waits for the answer, the save or load was already asked for.
    if (!isRunning)
        Perform();
    // Lets a later Run start a new request instead of polling for the old one.
    isRunning = false;
}

void ActionSaveHandle::ListenForAnswer()
{
    answer.Clear();
    if (IsLoad())
    {
        // Failure counts as an answer just like success; without it a failed load or save would
        // leave the list waiting.
        answer += EventManager::OnFinishLoading.Subscribe(this, &ActionSaveHandle::OnAnswer);
        answer += EventManager::OnFailLoading.Subscribe(this, &ActionSaveHandle::OnAnswer);
    }
    else
    {
        answer += EventManager::OnFinishSaving.Subscribe(this, &ActionSaveHandle::OnAnswer);
        answer += EventManager::OnFailSaving.Subscribe(this, &ActionSaveHandle::OnAnswer);
    }
}

void ActionSaveHandle::OnAnswer()
{
    // The first event ends both subscriptions, so one request is answered once.
    answer.Clear();
    recievedCallback = true;
}

bool ActionSaveHandle::Perform()
{
    const Ref<SaveSystem> saveSystem = VaraZirizev::GetSaveSystem();
    if (!saveSystem)
    {
        LogWarning("Cannot save or load without a save system.");
        return false;
    }
    // The options have to be in place before any of the loading calls below.
    if (IsLoad() && doSelectiveLoad)
        saveSystem->SetSelectiveLoadOptions(selectiveLoad);

    // Loading is still allowed while saving is locked.
    if (!IsLoad() && PlayerMenus::IsSavingLocked(this, true))
        return false;

    std::string label;
    // Unlike a rename in ActionManageSaves, a missing variable does not stop the save.
    if (!IsLoad() && customLabel)
        label = SaveSlotChoice::TextOfVariable(varID).value_or("");

    // Tested before selectSaveType, which defaults to Autosave: CreateNew_ContinueLast leaves that
    // default alone and would otherwise load the autosave.
    if (saveHandling == SaveHandling::ContinueFromLastSave)
    {
        SaveSystem::ContinueGame();
        return true;
    }
    if (selectSaveType == SelectSaveType::Autosave)
    {
        if (IsLoad())
            SaveSystem::LoadAutoSave();
        else
            SaveSystem::SaveAutoSave();
        // True means that the request was made, not that it worked; the events tell that.
        return true;
    }
    return PerformOnSlot(label);
}

bool ActionSaveHandle::PerformOnSlot(const std::string& label)
{
    const bool overwriteLabel = updateLabel || customLabel;
    // A new save needs no existing slot, so it is dealt with before the lookup, which could fail.
    if (saveHandling == SaveHandling::SaveNewGame)
    {
        SaveSystem::SaveNewGame(overwriteLabel, label);
        return true;
    }

    const std::optional<ChosenSave> chosen = SaveSlotChoice::ChooseSave(
        *this, selectSaveType, runtimeSaveIndex, slotVarID, menuName, elementName, "Cannot find ProfilesList element '",
        "No SavesList element referenced when trying to find slot slot " + std::to_string(runtimeSaveIndex),
        "Could not get save slot index - no variable found.");
    if (!chosen)
        return false;
    const auto [slot, useSaveID] = *chosen;
    // The number goes in as slot or as save ID, never both: slot 6 gives LoadGame(6, -1, false),
    // save ID 3 gives LoadGame(0, 3, true). Saving follows the same pattern.
    if (saveHandling == SaveHandling::LoadGame)
        SaveSystem::LoadGame(useSaveID ? 0 : slot, useSaveID ? slot : -1, useSaveID);
    else
        SaveSystem::SaveGame(useSaveID ? 0 : slot, useSaveID ? slot : -1, useSaveID, overwriteLabel, label);
    return true;
}

ActionEnd ActionSaveHandle::End(const ActionSteps& actions)
{
    // Only the kind of request matters here, so a load that failed or never started stops the list
    // as well.
    if (IsLoad())
        return GenerateStopActionEnd();
    return Action::End(actions);
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_SaveNew(int customLabelGlobalStringVariableID)
{
    auto action = std::make_shared<ActionSaveHandle>();
    action->saveHandling = SaveHandling::SaveNewGame;
    // Any negative ID means no custom label, as the default of -1 does; 0 counts as a real
    // variable ID.
    action->customLabel = customLabelGlobalStringVariableID >= 0;
    action->varID = customLabelGlobalStringVariableID;
    return action;
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_SaveAutosave()
{
    auto action = std::make_shared<ActionSaveHandle>();
    action->saveHandling = SaveHandling::OverwriteExistingSave;
    action->selectSaveType = SelectSaveType::Autosave;
    return action;
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_LoadFromSlot(const std::string& menuName,
                                                                           const std::string& savesListElementName,
                                                                           int saveSlotIndex)
{
    auto action = std::make_shared<ActionSaveHandle>();
    action->saveHandling = SaveHandling::LoadGame;
    action->selectSaveType = SelectSaveType::SetSlotIndex;
    action->menuName = menuName;
    action->elementName = savesListElementName;
    action->saveIndex = saveSlotIndex;
    return action;
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_LoadAutosave()
{
    auto action = std::make_shared<ActionSaveHandle>();
    action->saveHandling = SaveHandling::LoadGame;
    action->selectSaveType = SelectSaveType::Autosave;
    return action;
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_ContinueLast()
{
    auto action = std::make_shared<ActionSaveHandle>();
    action->saveHandling = SaveHandling::ContinueFromLastSave;
    return action;
}

std::shared_ptr<ActionSaveHandle> ActionSaveHandle::CreateNew_SaveInSlot(const std::string& menuName,
                                                                         const std::string& savesListElementName,
                                                                         int saveSlotIndex)
{
    // Takes over the slot settings of the load action, so only the handling has to change from
    // loading to overwriting.
    auto action = CreateNew_LoadFromSlot(menuName, savesListElementName, saveSlotIndex);
    action->saveHandling = SaveHandling::OverwriteExistingSave;
    return action;
}

void ActionSaveHandle::Describe(TypeBuilder<ActionSaveHandle>& type)
{
    type.Base<Action>()
        .Field("saveHandling", &ActionSaveHandle::saveHandling)
        .Field("selectSaveType", &ActionSaveHandle::selectSaveType)
        .Field("saveIndex", &ActionSaveHandle::saveIndex)
        .Field("saveIndexParameterID", &ActionSaveHandle::saveIndexParameterID)
        .Field("varID", &ActionSaveHandle::varID)
        .Field("slotVarID", &ActionSaveHandle::slotVarID)
        .Field("menuName", &ActionSaveHandle::menuName)
        .Field("elementName", &ActionSaveHandle::elementName)
        .Field("updateLabel", &ActionSaveHandle::updateLabel)
        .Field("customLabel", &ActionSaveHandle::customLabel)
        .Field("doSelectiveLoad", &ActionSaveHandle::doSelectiveLoad)
        .Field("selectiveLoad", &ActionSaveHandle::selectiveLoad)
        .Field("recievedCallback", &ActionSaveHandle::recievedCallback);
}
ENGINE_REGISTER(ActionSaveHandle);

} // namespace Ovix
