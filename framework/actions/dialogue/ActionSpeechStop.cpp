/*
 * Ends current speech through the scene's Dialog, passing on the menu flag and the filters by kind
 * and by speaker as they are set.
 */
#include "framework/actions/dialogue/ActionSpeechStop.h"

#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"

namespace Ovix
{

ActionSpeechStop::ActionSpeechStop()
    : Action(ActionCategory::Dialogue, "Stop speech",
             "Ends the speech being spoken at once, all of it or only the lines of chosen kinds or speakers.")
{}

float ActionSpeechStop::Run()
{
    // A scene without a Dialog has no speech to end, so the action finishes quietly. The call is
    // made once and not followed up: Run returns 0 without waiting.
    if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
        dialog->KillDialog(true, forceMenus, speechMenuLimit, speechMenuType, limitToCharacters);
    return 0;
}

void ActionSpeechStop::Describe(TypeBuilder<ActionSpeechStop>& type)
{
    type.Base<Action>()
        .Field("forceMenus", &ActionSpeechStop::forceMenus)
        .Field("speechMenuLimit", &ActionSpeechStop::speechMenuLimit)
        .Field("speechMenuType", &ActionSpeechStop::speechMenuType)
        .Field("limitToCharacters", &ActionSpeechStop::limitToCharacters);
}
ENGINE_REGISTER(ActionSpeechStop);

} // namespace Ovix
