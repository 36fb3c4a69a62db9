#pragma once

#include "engine/core/Registry.h"

#include <memory>

namespace Engine
{

class AudioDevice;
class AudioListener;
class AudioMixer;
class AudioSource;

/// The run's sound: the device once a voice needs it, the listener's state, and the sources that are sounding, which it
/// moves on at Phase::Audio.
class AudioSystem
{
public:
    static AudioSystem& Get();
    /// Null while nothing in the run has asked for sound.
    static AudioSystem* IfStarted();

    /// Opened on first call when the platform wants one; null without.
    AudioDevice* Device();
    /// Closes the device; sources keep time without it.
    void Close();
    /// Sound goes to this device from now on, in place of the platform's: a loopback one lets a test hear it. Call it
    /// before anything plays.
    void UseDevice(std::unique_ptr<AudioDevice> used);

    /// A source with voices, to be moved on each frame until it falls silent.
    void Add(Ref<AudioSource> source) { sounding.Add(source); }
    void Update();

    /// The listeners while enabled; the last one to be enabled hears.
    void AddListener(Ref<AudioListener> listener);
    void RemoveListener(Ref<AudioListener> listener) { listeners.Remove(listener); }
    /// Null without an enabled listener.
    Ref<AudioListener> ActiveListener() const;

    /// A mixer gliding to its snapshots, moved on each frame until it arrives.
    void AddTransition(Ref<AudioMixer> mixer);

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsPaused() const { return paused; }
    void SetPause(bool value);

private:
    void PlaceListener();

    Registry<AudioSource> sounding;
    Registry<AudioListener> listeners;
    Registry<AudioMixer> transitions;
    std::unique_ptr<AudioDevice> device;
    bool deviceTried = false;
    bool paused = false;
    float volume = 1;
};

} // namespace Engine
