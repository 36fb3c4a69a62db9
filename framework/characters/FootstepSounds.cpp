/*
 * Plays footstep clips for a character, either on a timer of its own or whenever PlayFootstep is
 * called from outside. Update counts down the time between steps while the character moves;
 * PlayFootstep checks movement and ground and picks the walk or run clips. The PlaySound overloads
 * then choose a clip, vary its pitch and volume, play it and raise an event. Sound goes through a
 * Sound component if one is set, otherwise straight to the audio source.
 */
#include "framework/characters/FootstepSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "framework/audio/Sound.h"
#include "framework/characters/Char.h"
#include "framework/core/EventManager.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

void FootstepSounds::Awake()
{
    if (soundToPlayFrom)
    {
        // An assigned audio source wins, then the sound's, and last the one on this object.
        if (!audioSource)
            audioSource = soundToPlayFrom->GetAudioSource();
        // Kept as the fixed base for volume variation; scaling the current value at each step
        // would make the steps drift ever quieter.
        originalRelativeSound = soundToPlayFrom->relativeVolume;
    }
    if (!audioSource)
        audioSource = GetComponent<Engine::AudioSource>();
    if (!character)
        character = GetComponent<Char>();
    delayTime = walkSeparationTime * 0.5f;
}

void FootstepSounds::Update()
{
    if (footstepPlayMethod != FootstepPlayMethod::Automatically || !character)
        return;

    // A jump counts as a halt, so no steps are timed in the air.
    if (character->charState != CharState::Move || character->isJumping)
    {
        // The first step after a halt comes half a stride later.
        delayTime = walkSeparationTime * 0.5f;
        return;
    }

    delayTime -= Time::DeltaTime();
    if (delayTime > 0)
        return;
    // With a walkSeparationTime of 0.5, the first step comes after 0.25 seconds and the following
    // ones every 0.5. A switch between walking and running takes effect from the next step.
    delayTime = character->isRunning ? runSeparationTime : walkSeparationTime;
    PlayFootstep();
}

void FootstepSounds::PlayFootstep()
{
    if (!audioSource || footstepSounds.empty())
        return;
    // The movement check needs a character and blocks the step without one, while the ground check
    // below is passed over in that case.
    if (doMovementCheck && (!character || character->charState != CharState::Move))
        return;
    if (doGroundedCheck && character && !character->IsGrounded(true))
        return;

    const bool isRunning = character && character->isRunning;
    // Without run clips a running character uses the walk clips, but the step is still reported as
    // a run.
    if (isRunning && !runSounds.empty())
        PlaySound(runSounds, true);
    else
        PlaySound(footstepSounds, isRunning);
}

void FootstepSounds::PlaySound(const std::vector<Ref<Engine::AudioClip>>& clips, bool isRunSound)
{
    if (clips.empty())
        return;
    if (clips.size() == 1)
    {
        PlaySound(clips[0], isRunSound);
        return;
    }

    const int count = static_cast<int>(clips.size());
    int index = Engine::Random::Range(0, count - 1);
    // Avoids playing the same clip twice in a row by moving on to the next: with three clips,
    // drawing 2 after 2 gives 3, which wraps to 0.
    if (index == lastIndex)
    {
        ++index;
        if (index >= count)
            index = 0;
    }
    lastIndex = index;
    PlaySound(clips[index], isRunSound);
}

void FootstepSounds::PlaySound(Ref<Engine::AudioClip> clip, bool isRunSound)
{
    if (!clip || !audioSource)
        return;

    audioSource->SetClip(clip);
    // A variance of 0.1 gives a pitch between 0.9 and 1.1; a variance of 0 leaves the source's
    // pitch untouched.
    if (pitchVariance > 0)
        audioSource->pitch = 1 + Engine::Random::Range(-pitchVariance, pitchVariance);
    if (volumeVariance > 0)
    {
        // Variation only ever lowers the volume: a variance of 0.2 gives 0.8 to 1, so a base of
        // 0.5 plays between 0.4 and 0.5.
        const float volume = 1 - Engine::Random::Range(0.0f, volumeVariance);
        if (soundToPlayFrom)
            soundToPlayFrom->relativeVolume = volume * originalRelativeSound;
        else
            audioSource->volume = volume;
    }
    if (soundToPlayFrom)
        // Through the sound, so that its volume model and the options apply.
        soundToPlayFrom->Play(false);
    else
    {
        audioSource->loop = false;
        audioSource->Play();
    }

    // The event's third argument is true for a walking step, hence the negation.
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnPlayFootstepSound(character, Ref<FootstepSounds>(this), !isRunSound, audioSource, clip);
}

void FootstepSounds::Describe(TypeBuilder<FootstepSounds>& type)
{
    type.Field("footstepSounds", &FootstepSounds::footstepSounds)
        .Field("runSounds", &FootstepSounds::runSounds)
        .Field("soundToPlayFrom", &FootstepSounds::soundToPlayFrom)
        .Field("audioSource", &FootstepSounds::audioSource)
        .Field("footstepPlayMethod", &FootstepSounds::footstepPlayMethod)
        .Field("character", &FootstepSounds::character)
        .Field("doGroundedCheck", &FootstepSounds::doGroundedCheck)
        .Field("doMovementCheck", &FootstepSounds::doMovementCheck)
        .Field("pitchVariance", &FootstepSounds::pitchVariance)
        .Field("volumeVariance", &FootstepSounds::volumeVariance)
        .Field("walkSeparationTime", &FootstepSounds::walkSeparationTime)
        .Field("runSeparationTime", &FootstepSounds::runSeparationTime)
        .Field("originalRelativeSound", &FootstepSounds::originalRelativeSound)
        .Field("lastIndex", &FootstepSounds::lastIndex)
        .Field("delayTime", &FootstepSounds::delayTime);
}
ENGINE_REGISTER(FootstepSounds);

} // namespace Ovix
