/*
 * Plays, fades or stops a Sound and can hold the list until it is done. AssignValues resolves the
 * sound and clip, then Run calls Perform once and uses its result as the first wait; later calls
 * poll the sound. Skip calls the same Perform in instant mode, where fades are dropped and nothing
 * is waited for.
 */
#include "framework/actions/sound/ActionSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/Sound.h"

namespace Ovix
{

ActionSound::ActionSound()
    : Action(ActionCategory::Sound, "Play", "Plays, fades in, fades out or stops a sound object.")
{}

void ActionSound::AssignValues(const ParameterList* parameters)
{
    runtimeSound = AssignFile<Sound>(parameters, parameterID, constantID, soundObject);
    // The result goes back into audioClip, so AlreadyPlays and Perform read one field whether or
    // not a parameter is used.
    audioClip = AssignObject<Engine::AudioClip>(parameters, audioClipParameterID, audioClip);
}

bool ActionSound::AlreadyPlays() const
{
    // Needs a runtimeSound, which Run and Skip check beforehand. With a clip set, the question is
    // whether that clip is playing; without one, any playing sound counts.
    return audioClip ? runtimeSound->IsPlaying(audioClip) : runtimeSound->IsPlaying();
}

float ActionSound::Run()
{
    if (!runtimeSound)
        return 0;
    if (!isRunning)
    {
        isRunning = true;
        const float wait = Perform(false);
        // Zero means there is nothing to wait for, so the flag is cleared and the next run
        // performs the action afresh instead of polling.
        if (wait == 0)
            isRunning = false;
        return wait;
    }
    // A fade-out waits its time once; a played sound is waited for until it stops.
    if (soundAction != SoundAction::FadeOut && runtimeSound->IsPlaying())
        return defaultPauseTime;
    isRunning = false;
    return 0;
}

void ActionSound::Skip()
{
    if (runtimeSound)
        Perform(true);
}

float ActionSound::Perform(bool instant)
{
    // Comes before the music step, so an ignored request leaves other music alone as well.
    if (ignoreIfPlaying && IsPlayOrFadeIn() && AlreadyPlays())
        return 0;
    // Done before the new sound starts. The loop covers every Sound found, and runtimeSound is
    // passed along to each call.
    if (IsPlayOrFadeIn() && runtimeSound->soundType == SoundType::Music && autoEndOtherMusicWhenPlayed)
        for (const Ref<Sound>& sound : Engine::FindObjectsOfType<Sound>())
            sound->EndOld(SoundType::Music, runtimeSound);

    switch (soundAction)
    {
    case SoundAction::Play:
        if (audioClip)
            runtimeSound->Play(audioClip, loop);
        else
            runtimeSound->Play(loop);
        break;
    case SoundAction::FadeIn:
        // A fade needs a positive time: with fadeTime 0, or when skipping, the sound starts
        // directly.
        if (instant || fadeTime <= 0)
            runtimeSound->Play(loop);
        else
            runtimeSound->FadeIn(fadeTime, loop);
        break;
    case SoundAction::FadeOut:
        if (instant || fadeTime <= 0)
        {
            runtimeSound->Stop();
            return 0;
        }
        runtimeSound->FadeOut(fadeTime);
        // Returns the whole fade as one wait, for example 3 for a 3 second fade, and Run ends on
        // its next call.
        return willWait ? fadeTime : 0;
    case SoundAction::Stop:
        runtimeSound->Stop();
        if (affectChildren)
            for (const Ref<Sound>& child : runtimeSound->GetComponentsInChildren<Sound>())
                child->Stop();
        return 0;
    }
    // Reached by Play and FadeIn only. A looping sound is not waited for, since it would not end
    // by itself and Run would go on polling.
    return !instant && !loop && willWait ? defaultPauseTime : 0;
}

std::shared_ptr<ActionSound> ActionSound::CreateNew_Play(Ref<Sound> sound, Ref<Engine::AudioClip> newClip,
                                                         float fadeDuration, bool doLoop, bool ignoreIfAlreadyPlaying,
                                                         bool waitUntilFinish)
{
    auto action = std::make_shared<ActionSound>();
    action->soundObject = sound;
    action->audioClip = newClip;
    // The duration selects the action: 0 gives Play, 1.5 gives FadeIn.
    action->soundAction = fadeDuration > 0 ? SoundAction::FadeIn : SoundAction::Play;
    action->fadeTime = fadeDuration;
    action->loop = doLoop;
    action->ignoreIfPlaying = ignoreIfAlreadyPlaying;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionSound> ActionSound::CreateNew_Stop(Ref<Sound> sound, float fadeDuration, bool waitUntilFinish)
{
    auto action = std::make_shared<ActionSound>();
    action->soundObject = sound;
    // Likewise, 0 stops the sound at once and 1.5 fades it out; waitUntilFinish matters only for
    // the fade.
    action->soundAction = fadeDuration > 0 ? SoundAction::FadeOut : SoundAction::Stop;
    action->fadeTime = fadeDuration;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionSound::Describe(TypeBuilder<ActionSound>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionSound::constantID)
        .Field("parameterID", &ActionSound::parameterID)
        .Field("soundObject", &ActionSound::soundObject)
        .Field("audioClip", &ActionSound::audioClip)
        .Field("audioClipParameterID", &ActionSound::audioClipParameterID)
        .Field("fadeTime", &ActionSound::fadeTime)
        .Field("loop", &ActionSound::loop)
        .Field("ignoreIfPlaying", &ActionSound::ignoreIfPlaying)
        .Field("soundAction", &ActionSound::soundAction)
        .Field("affectChildren", &ActionSound::affectChildren)
        .Field("autoEndOtherMusicWhenPlayed", &ActionSound::autoEndOtherMusicWhenPlayed)
        .Field("runtimeSound", &ActionSound::runtimeSound);
}
ENGINE_REGISTER(ActionSound);

} // namespace Ovix
