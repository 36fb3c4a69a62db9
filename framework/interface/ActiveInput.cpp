/*
 * Watches one configured button or axis and starts its action list when the game is in the right
 * state. TestForInput reads the input and passes a hit to TriggerIfStateMatches, which does not
 * look at isEnabled when called directly. The enabled flags are saved as text and matched to the
 * settings' inputs by ID, so each ID should belong to one input.
 */
#include "framework/interface/ActiveInput.h"

#include "framework/actionlists/ActionListAsset.h"
#include "framework/actionlists/ActionListAssetManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/PlayerInput.h"

namespace Ovix
{

ActiveInput::ActiveInput(const std::vector<int>& idArray)
{
    // Expects the IDs in ascending order: 1, 2, 4 moves the candidate to 2, then 3, and leaves it
    // at 3.
    ID = 1;
    for (const int used : idArray)
        if (used == ID)
            ++ID;
}

const std::string& ActiveInput::Label()
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::string untitled = "(Untitled)";
    if (!label.empty())
        return label;
    if (!inputName.empty())
    {
        // Once copied, the label no longer follows later changes to inputName.
        label = inputName;
        return label;
    }
    return untitled;
}

bool ActiveInput::TestForInput()
{
    if (!isEnabled)
        return false;
    const Ref<PlayerInput> input = VaraZirizev::GetPlayerInput();
    if (!input)
        return false;
    bool fired = false;
    if (inputType == SimulateInputType::Button)
        fired = buttonType == ActiveInputButtonType::OnButtonDown ? input->InputGetButtonDown(inputName)
                                                                  : input->InputGetButtonUp(inputName);
    else
    {
        const float value = input->InputGetAxis(inputName);
        // The comparison is strict: a threshold of 0.2 fires at 0.3 but not at 0.2, and -0.2 fires
        // at -0.3. A threshold of 0 counts as positive.
        fired = (axisThreshold >= 0 && value > axisThreshold) || (axisThreshold < 0 && value < axisThreshold);
    }
    // A hit alone is not enough; the result is true only when the list was started.
    return fired && TriggerIfStateMatches();
}

bool ActiveInput::TriggerIfStateMatches()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    if (!stateHandler || stateHandler->GetGameState() != gameState || !actionListAsset)
        return false;
    const Ref<ActionListAssetManager> running = VaraZirizev::GetActionListAssetManager();
    // An axis held past its threshold fires on each test, and this keeps it from starting the list
    // again while it runs.
    if (running && running->IsListRunning(actionListAsset))
        return false;
    actionListAsset->Interact();
    return true;
}

void ActiveInput::SetIsEnabled(bool value)
{
    // Enabling an input without a name also switches it off if it was on. Disabling needs no name.
    if (value && inputName.empty())
    {
        OvixDebug::LogWarning("Active input " + std::to_string(ID) + " has no input name!");
        isEnabled = false;
        return;
    }
    isEnabled = value;
}

void ActiveInput::Upgrade()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Only the first ID is checked. After numbering it is 1, so a second call changes nothing.
    if (!settings || settings->activeInputs.empty() || settings->activeInputs.front().ID != 0)
        return;
    int next = 1;
    for (ActiveInput& activeInput : settings->activeInputs)
    {
        activeInput.ID = next++;
        activeInput.enabledOnStart = true;
    }
}

std::string ActiveInput::CreateSaveData(const std::vector<ActiveInput>& activeInputs)
{
    std::string data;
    for (const ActiveInput& activeInput : activeInputs)
    {
        if (!data.empty())
            data += '|';
        data += std::to_string(activeInput.ID) + (activeInput.isEnabled ? ":1" : ":0");
    }
    return data;
}

void ActiveInput::LoadSaveData(std::string_view dataString)
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (dataString.empty() || !settings || settings->activeInputs.empty())
        return;
    for (const std::string_view record : Text::Split(dataString, '|'))
    {
        const std::vector<std::string_view> fields = Text::Split(record, ':');
        // A record without both fields ends the load; the records before it stay applied.
        if (fields.size() < 2)
            return;
        // An ID that cannot be parsed counts as 0, and a flag that cannot be parsed counts as
        // disabled.
        const int id = Text::ParseInt(fields[0]).value_or(0);
        const bool enabled = Text::ParseInt(fields[1]).value_or(0) == 1;
        // Inputs that no record names keep their state, and a record with an unknown ID has no
        // effect.
        for (ActiveInput& activeInput : settings->activeInputs)
            if (activeInput.ID == id)
                activeInput.isEnabled = enabled;
    }
}

void ActiveInput::Describe(TypeBuilder<ActiveInput>& type)
{
    type.Field("label", &ActiveInput::label)
        .Field("ID", &ActiveInput::ID)
        .Field("inputName", &ActiveInput::inputName)
        .Field("enabledOnStart", &ActiveInput::enabledOnStart)
        .Field("gameState", &ActiveInput::gameState)
        .Field("actionListAsset", &ActiveInput::actionListAsset)
        .Field("inputType", &ActiveInput::inputType)
        .Field("axisThreshold", &ActiveInput::axisThreshold)
        .Field("buttonType", &ActiveInput::buttonType);
}

} // namespace Ovix
