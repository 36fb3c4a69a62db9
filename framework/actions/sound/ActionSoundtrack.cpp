/*
 * Drives one soundtrack channel: AssignValues fills in the settings and has the derived class find
 * its channel, and Run and Skip pass the chosen change to it through Perform. Run either ends at
 * once, waits for the seconds the change takes, or polls until the track is over.
 */
#include "framework/actions/sound/ActionSoundtrack.h"

#include "framework/audio/Soundtrack.h"

namespace Ovix
{

void ActionSoundtrack::AssignValues(const ParameterList* parameters)
{
    trackID = AssignInteger(parameters, trackIDParameterID, trackID);
    fadeTime = AssignFloat(parameters, fadeTimeParameterID, fadeTime);
    FindChannel();
}

bool ActionSoundtrack::WaitsForCompletion() const
{
    return !loop && !isQueued && willWaitComplete &&
           (musicAction == MusicAction::Play || musicAction == MusicAction::Crossfade);
}

float ActionSoundtrack::Run()
{
    const Ref<Soundtrack> channel = Channel();
    if (!channel)
        return 0;
    // Only the first call performs the change; later calls just decide whether to go on waiting.
    // With willWait set and a Stop that takes 2 seconds, the first call returns 2 and the second
    // returns 0.
    if (!isRunning)
    {
        isRunning = true;
        const float duration = Perform(*channel, fadeTime);
        if (WaitsForCompletion())
            return defaultPauseTime;
        if (willWait && !isQueued && duration > 0)
            return duration;
        isRunning = false;
        return 0;
    }
    // The track is polled rather than timed, so the wait also ends when the channel moves to
    // another track or stops playing.
    if (WaitsForCompletion() && channel->GetCurrentTrackID() == trackID && channel->IsPlaying())
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

void ActionSoundtrack::Skip()
{
    // A time of zero makes the same change without a fade, and nothing waits on its result.
    if (const Ref<Soundtrack> channel = Channel())
        Perform(*channel, 0);
}

float ActionSoundtrack::Perform(Soundtrack& channel, float time)
{
    switch (musicAction)
    {
    case MusicAction::Play:
        return channel.Play(trackID, loop, isQueued, time, resumeIfPlayedBefore, 0, loopingOverlapTime);
    case MusicAction::Crossfade:
        return channel.Crossfade(trackID, loop, isQueued, time, resumeIfPlayedBefore, 0, loopingOverlapTime);
    case MusicAction::Stop: return channel.StopAll(time);
    case MusicAction::ResumeLastStopped: return channel.ResumeLastQueue(time, resumeFromStart);
    }
    return 0;
}

void ActionSoundtrack::Describe(TypeBuilder<ActionSoundtrack>& type)
{
    type.Base<Action>()
        .Field("trackID", &ActionSoundtrack::trackID)
        .Field("trackIDParameterID", &ActionSoundtrack::trackIDParameterID)
        .Field("fadeTime", &ActionSoundtrack::fadeTime)
        .Field("fadeTimeParameterID", &ActionSoundtrack::fadeTimeParameterID)
        .Field("loop", &ActionSoundtrack::loop)
        .Field("isQueued", &ActionSoundtrack::isQueued)
        .Field("resumeFromStart", &ActionSoundtrack::resumeFromStart)
        .Field("resumeIfPlayedBefore", &ActionSoundtrack::resumeIfPlayedBefore)
        .Field("willWaitComplete", &ActionSoundtrack::willWaitComplete)
        .Field("musicAction", &ActionSoundtrack::musicAction)
        .Field("loopingOverlapTime", &ActionSoundtrack::loopingOverlapTime);
}

} // namespace Ovix
