/*
 * Holds the action list while a chosen character speaks or a chosen line plays. AssignValues
 * settles the speaker and line ID, and Run then asks IsWaiting on each call after the first until
 * the Dialog reports the speech over.
 */
#include "framework/actions/dialogue/ActionSpeechWait.h"

#include "framework/characters/Char.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"

namespace Ovix
{

ActionSpeechWait::ActionSpeechWait()
    : Action(ActionCategory::Dialogue, "Wait for speech",
             "Waits until a character has stopped speaking, or until a line with a given ID has ended.")
{}

void ActionSpeechWait::AssignValues(const ParameterList* parameters)
{
    lineID = AssignInteger(parameters, lineIDParameterID, lineID);
    runtimeSpeaker =
        AssignCharacter(parameters, isPlayer, playerID, playerParameterID, parameterID, constantID, speaker);
}

bool ActionSpeechWait::IsWaiting() const
{
    // With no Dialog nothing can be playing, so the wait ends instead of holding the list forever.
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog)
        return false;
    if (speechWaitMethod == SpeechWaitMethod::Speaker)
        return dialog->CharacterIsSpeaking(runtimeSpeaker);
    return dialog->LineIsPlaying(lineID);
}

float ActionSpeechWait::Run()
{
    // Checked on every call, so a speaker that is lost during the wait also ends it. Waiting by
    // line ID needs no speaker.
    if (speechWaitMethod == SpeechWaitMethod::Speaker && !runtimeSpeaker)
    {
        LogWarning("No speaker set");
        isRunning = false;
        return 0;
    }
    // The first call waits one pause without looking, so speech that begins within that pause is
    // still waited for.
    if (!isRunning)
    {
        isRunning = true;
        return defaultPauseTime;
    }
    if (IsWaiting())
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

void ActionSpeechWait::Describe(TypeBuilder<ActionSpeechWait>& type)
{
    type.Base<Action>()
        .Field("speechWaitMethod", &ActionSpeechWait::speechWaitMethod)
        .Field("lineID", &ActionSpeechWait::lineID)
        .Field("lineIDParameterID", &ActionSpeechWait::lineIDParameterID)
        .Field("constantID", &ActionSpeechWait::constantID)
        .Field("parameterID", &ActionSpeechWait::parameterID)
        .Field("isPlayer", &ActionSpeechWait::isPlayer)
        .Field("playerID", &ActionSpeechWait::playerID)
        .Field("playerParameterID", &ActionSpeechWait::playerParameterID)
        .Field("speaker", &ActionSpeechWait::speaker);
}
ENGINE_REGISTER(ActionSpeechWait);

} // namespace Ovix
