/*
 * Looks up an active input by its ID in the shared settings and switches it. No parameters are
 * involved, so Run reads its fields directly.
 */
#include "framework/actions/input/ActionInputActive.h"

#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/ActiveInput.h"

namespace Ovix
{

ActionInputActive::ActionInputActive()
    : Action(ActionCategory::Input, "Toggle active", "Enables or disables an Active Input of the Settings Manager.")
{}

float ActionInputActive::Run()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    // Missing settings and an empty list share one warning; an unknown ID gets its own below.
    if (!settings || settings->activeInputs.empty())
    {
        LogWarning("No Active Inputs found! Is the Settings Manager assigned properly?");
        return 0;
    }
    // Taken by reference so that the settings' own entry changes. If IDs repeat, only the first
    // match is switched.
    for (ActiveInput& activeInput : settings->activeInputs)
        if (activeInput.ID == activeInputID)
        {
            activeInput.SetIsEnabled(newState);
            return 0;
        }
    LogWarning("Couldn't find the Active Input with ID=" + std::to_string(activeInputID));
    return 0;
}

void ActionInputActive::Describe(TypeBuilder<ActionInputActive>& type)
{
    type.Base<Action>()
        .Field("activeInputID", &ActionInputActive::activeInputID)
        .Field("newState", &ActionInputActive::newState);
}
ENGINE_REGISTER(ActionInputActive);

} // namespace Ovix
