/*
 * Moves the run's sound on once a frame: a phase hook calls Update, which places the listener,
 * steps the mixers in transition, then updates the sounding sources and drops those that fell
 * silent. The Audio functions at the end are a static front to the same system. At shutdown Close
 * stops the sources before it destroys the device their voices use.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Transform.h"

namespace Engine
{

namespace
{

RunLocal<AudioSystem> audio;

// IfCreated, so that a run without sound does not create the system just to update it.
void UpdateAudio()
{
    if (AudioSystem* system = audio.IfCreated())
        system->Update();
}

void CloseAudio()
{
    if (AudioSystem* system = audio.IfCreated())
        system->Close();
}

const PhaseHook updateHook(Phase::Audio, &UpdateAudio);
const PhaseHook closeHook(Phase::Shutdown, &CloseAudio);

} // namespace

AudioSystem& AudioSystem::Get()
{
    return *audio;
}

AudioSystem* AudioSystem::IfStarted()
{
    return audio.IfCreated();
}

AudioDevice* AudioSystem::Device()
{
    // One attempt per run: after a failure, later voices get null at once and keep time by the
    // clock.
    if (!deviceTried)
    {
        deviceTried = true;
        if (Application::GetPlatform().OpensSoundDevice())
            device = AudioDevice::Open();
        // The volume may have been set before there was a device to take it.
        if (device)
            device->SetListenerGain(volume);
    }
    return device.get();
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> used)
{
    Close();
    device = std::move(used);
    // Marks the choice as made, so that a null device means silence and the platform's is not
    // opened in its place.
    deviceTried = true;
    if (device)
        device->SetListenerGain(volume);
}

void AudioSystem::Close()
{
    // Voices hold sources of the device, so they go first; the sources then keep time by the clock.
    for (Ref<AudioSource> source : sounding)
        source->Stop();
    sounding.Clear();
    device.reset();
}

void AudioSystem::AddListener(Ref<AudioListener> listener)
{
    // Enabled again, it is the newest.
    listeners.Remove(listener);
    listeners.Add(listener);
}

Ref<AudioListener> AudioSystem::ActiveListener() const
{
    Ref<AudioListener> active;
    // AddListener puts the newest at the end, so the last one visited is the one that hears.
    for (Ref<AudioListener> listener : listeners)
        active = listener;
    return active;
}

void AudioSystem::PlaceListener()
{
    const Ref<AudioListener> listener = ActiveListener();
    // Reads the field and not Device(), so that placing the listener does not open a device.
    if (!device || !listener)
        return;
    const Ref<Transform> transform = listener->GetTransform();
    device->SetListenerPose(transform->Position(), transform->Forward(), transform->Up());
}

void AudioSystem::AddTransition(Ref<AudioMixer> mixer)
{
    // A mixer that starts another transition midway is then not listed twice.
    transitions.Remove(mixer);
    transitions.Add(mixer);
}

void AudioSystem::Update()
{
    PlaceListener();
    // Unscaled, so that slowing or stopping game time does not slow the sound.
    const float seconds = Time::UnscaledDeltaTime();
    // Before the sources, so that they sound at this frame's volumes.
    for (Ref<AudioMixer> mixer : transitions)
    {
        mixer->StepTransition(seconds);
        if (!mixer->IsInTransition())
            transitions.Remove(mixer);
    }
    for (Ref<AudioSource> source : sounding)
        if (!source->UpdateVoices(seconds))
        {
            // Play or PlayOneShot adds the source again when it next sounds. Entries are removed
            // during the walk here and above, which Registry must go on allowing.
            sounding.Remove(source);
            if (source->IsClipAtPoint())
                Destroy(source->GetGameObject());
        }
}

void AudioSystem::SetVolume(float value)
{
    volume = Math::Clamp01(value);
    if (device)
        device->SetListenerGain(volume);
}

void AudioSystem::SetPause(bool value)
{
    if (paused == value)
        return;
    paused = value;
    // The hold takes effect now and not at the next Phase::Audio. A source that ignores the
    // listener's pause gets unchanged settings.
    for (Ref<AudioSource> source : sounding)
        source->ApplySettings();
}

// Full volume is the answer while no system exists; asking does not create one.
float Audio::Volume()
{
    const AudioSystem* system = AudioSystem::IfStarted();
    return system ? system->Volume() : 1.f;
}

void Audio::SetVolume(float volume)
{
    AudioSystem::Get().SetVolume(volume);
}

bool Audio::IsPaused()
{
    const AudioSystem* system = AudioSystem::IfStarted();
    return system && system->IsPaused();
}

void Audio::SetPause(bool paused)
{
    AudioSystem::Get().SetPause(paused);
}

// Unlike the queries above, this creates the system and may open the device.
bool Audio::HasDevice()
{
    return AudioSystem::Get().Device() != nullptr;
}

} // namespace Engine
